// Enciphers clear Level buckets (data/levels/<World>/Level.txt) the way the game stores them:
// DES-CBC with PKCS #7 padding, Base64 on one line, under the game's key settings.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

// Exit codes tell a build what happened: 2 for a wrong call, 1 for a failed read, encipherment or
// write, 0 when the bucket is in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bucketc <output> <clear bucket>\n";
        return 2;
    }
    const std::filesystem::path target = argv[1];
    const std::filesystem::path source = argv[2];
    // Binary mode keeps line ends as they are, so the same bytes are enciphered on every platform.
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source.string() << ": error: cannot read the bucket\n";
        return 1;
    }
    const std::string clear((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<std::string> stored;
    // Encipherment can fail in two ways, by an exception or by an empty result, and both end with
    // code 1.
    try {
        stored =
            game::CryptoUtils::TryDesEncrypt(clear, game::CryptoSettings::Key(), game::CryptoSettings::Iv());
    } catch (const std::exception& error) {
        std::cerr << source.string() << ": error: " << error.what() << "\n";
        return 1;
    }
    if (!stored) {
        std::cerr << source.string() << ": error: the bucket does not encipher\n";
        return 1;
    }
    std::error_code made;
    // The error code is not looked at: if the folder is missing, opening the temporary file fails
    // and is reported below.
    std::filesystem::create_directories(target.parent_path(), made);
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        // The inner block closes the stream before the rename. A failure noticed here leaves the
        // old target untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << *stored;
        if (!out) {
            std::cerr << target.string() << ": error: cannot write the bucket\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, target);
    return 0;
}
