/*
 * Builds a small tree of exception classes by stamping out one class per macro line, each
 * differing just in name, base and default text. A message passes up the constructor chain into
 * std::runtime_error, which keeps it for what(). ArgumentException and IOException are themselves
 * bases, so a handler for one of them also takes its derived types and has to come after the
 * handlers for those.
 */
#pragma once
#include <stdexcept>
#include <string>

// The exception types callers of the base library catch by type. Every one derives from
// engine::Exception, itself a std::runtime_error, so a frame boundary can catch them all.
namespace engine {

// Root of the tree. Changing its base would stop handlers for std::runtime_error or std::exception
// from seeing these types.
class Exception : public std::runtime_error {
public:
    Exception() : std::runtime_error("Exception of type 'Exception' was thrown.") {}
    // Explicit, so a plain string never turns into an exception through an implicit conversion.
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// Both constructors only forward to Base, so Base needs a constructor taking a std::string. The
// macro is undefined after the list, which keeps it out of every file that includes this header.
#define ENGINE_DECLARE_EXCEPTION(Name, Base, DefaultMessage)         \
    class Name : public Base {                                       \
    public:                                                          \
        Name() : Base(DefaultMessage) {}                             \
        explicit Name(const std::string& message) : Base(message) {} \
    };

// Order matters in this list: a class used as Base must be declared above the classes that derive
// from it.
ENGINE_DECLARE_EXCEPTION(FormatException, Exception, "One of the identified items was in an invalid format.")
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
ENGINE_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")
ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                         "Specified argument was out of the range of valid values.")
ENGINE_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.")
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception,
                         "Operation is not valid due to the current state of the object.")
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception,
                         "Object reference not set to an instance of an object.")
ENGINE_DECLARE_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.")
ENGINE_DECLARE_EXCEPTION(UnauthorizedAccessException, Exception,
                         "Attempted to perform an unauthorized operation.")
ENGINE_DECLARE_EXCEPTION(FileNotFoundException, IOException, "Unable to find the specified file.")
ENGINE_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException, "Could not find a part of the path.")
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")

#undef ENGINE_DECLARE_EXCEPTION

}  // namespace engine
