/*
 * Scans the text of one C++ header for std::function hooks that outside code can set, and turns
 * the collected hooks into the source of a table that tells which are set. Prepare first blanks
 * whatever could mislead a plain character scan, keeping comments and directives aside. Scanner
 * then walks the blanked code once, keeping a stack of open namespaces and classes, and hands each
 * finished class member to Statement. Reasons and preprocessor conditions are looked up afterwards
 * by position, which works because blanking never moves a character. TableSource needs only the
 * finished hooks, so those of several headers can be joined before it is called.
 */
#include "hookscan/HookScan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace hookscan {
namespace {

// Must stay in lower case: MarkerReason lowers the comment before it searches, so a capital here
// would never match.
constexpr std::string_view kMarker = "unset on purpose:";

// The text leaves out the comment signs, and the line is the one the comment starts on, counted
// from 1.
struct Comment {
    int line;
    bool ownLine;  // nothing but the comment on its line
    std::string text;
};

// The header with comments, string and character literals and preprocessor lines blanked (same
// length, newlines kept), and its comments by line.
struct Directive {
    // Offset of the '#', comparable with offsets into Source::code, so ConditionAt can tell which
    // directives come before a declaration.
    size_t pos;
    std::string text;  // as written, continuation lines included
};

// Everything here shares one set of offsets, that of the original text. An edit that changed the
// length of the code would put lineStarts and the directive positions out of step.
struct Source {
    std::string code;
    std::vector<Comment> comments;
    std::vector<Directive> directives;
    std::vector<size_t> lineStarts;

    int LineOf(size_t pos) const {
        return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), pos) - lineStarts.begin());
    }
};

// Looks from the last newline before the position, or from the start of the text on the first
// line. Prepare calls it on partly blanked code, so an earlier block comment on the same line
// counts as space.
bool OnlySpaceBefore(const std::string& text, size_t pos) {
    size_t start = text.rfind('\n', pos == 0 ? 0 : pos - 1);
    start = start == std::string::npos ? 0 : start + 1;
    for (size_t i = start; i < pos; ++i) {
        // The cast matters: passing a negative char to std::isspace is undefined, and bytes
        // outside ASCII can be negative.
        if (!std::isspace(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// Works on a copy of the input in one pass from left to right. The line starts are gathered first,
// since LineOf is already needed while comments are being recorded.
Source Prepare(std::string_view input) {
    Source source;
    source.code.assign(input);
    std::string& code = source.code;
    source.lineStarts.push_back(0);
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\n') {
            source.lineStarts.push_back(i + 1);
        }
    }
    auto blank = [&code](size_t from, size_t to) {
        for (size_t k = from; k < to && k < code.size(); ++k) {
            if (code[k] != '\n') {
                code[k] = ' ';
            }
        }
    };
    size_t i = 0;
    // Each branch consumes its whole construct before the next character is judged. That is why a
    // quote inside a comment opens no literal, and "//" inside a string opens no comment.
    while (i < code.size()) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        if (c == '/' && next == '/') {
            const size_t end = std::min(code.find('\n', i), code.size());
            source.comments.push_back({source.LineOf(i), OnlySpaceBefore(code, i), code.substr(i + 2, end - i - 2)});
            // Blanking comes after the text was copied and OnlySpaceBefore was asked; done
            // earlier, the recorded comment would be nothing but spaces.
            blank(i, end);
            i = end;
        } else if (c == '/' && next == '*') {
            const size_t close = code.find("*/", i + 2);
            const size_t end = close == std::string::npos ? code.size() : close + 2;
            source.comments.push_back({source.LineOf(i), OnlySpaceBefore(code, i), code.substr(i + 2, end - i - 4)});
            blank(i, end);
            i = end;
        } else if (c == '"' || c == '\'') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. The quotes themselves stay in the code, and an unclosed literal stops at
            // the end of its line.
            size_t k = i + 1;
            while (k < code.size() && code[k] != c && code[k] != '\n') {
                k += code[k] == '\\' ? 2 : 1;
            }
            blank(i + 1, k);
            i = k + 1;
        } else if (c == '#' && OnlySpaceBefore(code, i)) {
            // A backslash right before the newline carries the directive on to the next line. The
            // whole of it is blanked, so braces and semicolons in a macro body cannot disturb the
            // scope stack.
            size_t end = code.find('\n', i);
            while (end != std::string::npos && end > 0 && code[end - 1] == '\\') {
                end = code.find('\n', end + 1);
            }
            end = std::min(end, code.size());
            source.directives.push_back({i, code.substr(i, end - i)});
            blank(i, end);
            i = end;
        } else {
            ++i;
        }
    }
    return source;
}

// Turns each run of white space into one space and drops it at both ends: "  a \n b " becomes "a
// b". The patterns further down rely on this, as '.' does not match a newline in them.
std::string Squeeze(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
        } else {
            if (space) {
                out += ' ';
            }
            space = false;
            out += c;
        }
    }
    return out;
}

// Protected counts as Private here, since code outside the class can reach neither.
enum class Access { Public, Private };
enum class Kind { Namespace, Class };

struct Scope {
    Kind kind;
    std::string name;  // qualified, without a trailing "::"; empty for the global namespace
    Access access = Access::Public;
    bool reachable = true;  // every enclosing class is public where it stands
    size_t statementStart = 0;
};

// A std::function member that is not static. It is no hook by itself, but becomes one for each
// static object of its struct that Statement finds later.
struct Field {
    std::string name;
    std::string reason;
};

// Good for one header and one Run, which moves the hooks out and leaves the scope stack and the
// fields as they were at the end.
class Scanner {
public:
    Scanner(std::string_view text, std::string header) : source_(Prepare(text)), header_(std::move(header)) {}

    std::vector<Hook> Run() {
        const std::string& code = source_.code;
        scopes_.push_back({Kind::Namespace, "", Access::Public, true, 0});
        size_t i = 0;
        while (i < code.size()) {
            const char c = code[i];
            if (c == '{') {
                i = OpenBrace(i);
                continue;
            }
            if (c == '}') {
                // The global scope is never popped, so scopes_.back() stays valid even when the
                // text has a closing brace too many.
                if (scopes_.size() > 1) {
                    scopes_.pop_back();
                }
                scopes_.back().statementStart = i + 1;  // "};" ends nothing more
            } else if (c == ';') {
                Statement(scopes_.back().statementStart, i);
                scopes_.back().statementStart = i + 1;
            }
            ++i;
        }
        return std::move(hooks_);
    }

private:
    // Strips leading access labels from a statement's start, keeping the last one for the scope.
    size_t SkipAccessLabels(size_t from, size_t to) {
        // Several labels in a row are taken one at a time and the last wins: "public: private: int
        // x" leaves Private and a start just before " int x". The lookahead keeps a "::" from
        // being read as the colon of a label.
        static const std::regex label(R"(^\s*(public|private|protected)\s*:(?!:))");
        Scope& scope = scopes_.back();
        while (from < to) {
            std::smatch match;
            const std::string rest = source_.code.substr(from, to - from);
            if (!std::regex_search(rest, match, label)) {
                break;
            }
            if (scope.kind == Kind::Class) {
                scope.access = match[1] == "public" ? Access::Public : Access::Private;
            }
            from += static_cast<size_t>(match.length(0));
        }
        return from;
    }

    size_t OpenBrace(size_t at) {
        Scope& scope = scopes_.back();
        // The labels have to be read before the head is judged, because a nested class takes its
        // reachability from the access that holds at this point.
        scope.statementStart = SkipAccessLabels(scope.statementStart, at);
        std::string head = Squeeze(source_.code.substr(scope.statementStart, at - scope.statementStart));
        static const std::regex ns(R"((?:^|\s)namespace\s*([\w:]*)\s*$)");
        // No '(' may follow the name, which keeps a function returning "struct X" from being taken
        // for a class. A base list is allowed.
        static const std::regex cls(R"(^(?:template\s*<[^{]*>\s*)?(class|struct|union)\s+(\w+)[^(]*$)");
        std::smatch match;
        if (std::regex_search(head, match, ns)) {
            const std::string name = match[1];
            const std::string outer = scope.name;
            // An unnamed namespace keeps the outer name but is marked unreachable, so nothing
            // declared in it becomes a hook. The push may also move the stack's storage, so the
            // scope reference must not be used after it.
            scopes_.push_back({Kind::Namespace, name.empty() ? outer : Join(outer, name), Access::Public,
                               scope.reachable && !name.empty(), at + 1});
            return at + 1;
        }
        if (head.find("enum") == std::string::npos && std::regex_search(head, match, cls)) {
            const bool isStruct = match[1] != "class";
            const bool reachable = scope.reachable && (scope.kind == Kind::Namespace || scope.access == Access::Public);
            scopes_.push_back({Kind::Class, Join(scope.name, match[2]), isStruct ? Access::Public : Access::Private,
                               reachable, at + 1});
            return at + 1;
        }
        // A body or an initialiser: skipped whole. A body ends its statement; an initialiser
        // (followed by ';' or ',') belongs to it.
        const std::string& code = source_.code;
        // Plain counting finds the matching brace because braces in literals, comments and
        // directives are already blanked. Without a match the scan runs to the end of the code and
        // Run stops.
        int depth = 0;
        size_t k = at;
        for (; k < code.size(); ++k) {
            if (code[k] == '{') {
                ++depth;
            } else if (code[k] == '}' && --depth == 0) {
                break;
            }
        }
        size_t after = k + 1;
        while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) {
            ++after;
        }
        // For "F = [] { return 1; };" the brace is followed by ';', so the start stays before F
        // and Statement later sees the whole declaration. After "void f() { }" the start moves
        // past the body, so the next member begins cleanly.
        if (after >= code.size() || (code[after] != ';' && code[after] != ',')) {
            scope.statementStart = k + 1;
        }
        return k + 1;
    }

    static std::string Join(const std::string& outer, const std::string& name) {
        return outer.empty() ? name : outer + "::" + name;
    }

    void Statement(size_t from, size_t to) {
        Scope& scope = scopes_.back();
        from = SkipAccessLabels(from, to);
        // Only class members are looked at; a std::function declared directly in a namespace is
        // passed over.
        if (scope.kind != Kind::Class) {
            return;
        }
        const std::string text = Squeeze(source_.code.substr(from, to - from));
        if (text.empty()) {
            return;
        }
        const std::string reason = MarkerReason(from, to);
        if (!scope.reachable || scope.access != Access::Public) {
            return;  // a class's own state: nothing outside it can set it
        }
        // These patterns are anchored at the start and end on the '<', so the match length is also
        // the offset at which the template arguments begin.
        static const std::regex staticFunction(R"(^(?:static\s+inline|inline\s+static|static)\s+std::function\s*<)");
        static const std::regex field(R"(^std::function\s*<)");
        static const std::regex staticStruct(R"(^(?:static\s+inline|inline\s+static|static)\s+(\w+)\s+(\w+)\s*(?:[={].*)?$)");
        std::smatch match;
        if (std::regex_search(text, match, staticFunction)) {
            const std::string name = DeclaratorAfterTemplate(text, static_cast<size_t>(match.length(0)));
            if (!name.empty()) {
                hooks_.push_back({Join(scope.name, name), header_, reason, ConditionAt(from)});
            }
        } else if (std::regex_search(text, match, field)) {
            const std::string name = DeclaratorAfterTemplate(text, static_cast<size_t>(match.length(0)));
            if (!name.empty()) {
                // Filed under the qualified name of the struct, so structs of the same name in
                // different classes stay apart.
                fields_[scope.name].push_back({name, reason});
            }
        } else if (std::regex_match(text, match, staticStruct)) {
            // The struct must be nested in the same class and come earlier in the header. If
            // game::A holds a struct Hooks with a member Go and then "static Hooks hooks", the
            // result is "game::A::hooks.Go". Other static members, such as an int, find no entry
            // and are ignored.
            const auto found = fields_.find(Join(scope.name, match[1]));
            if (found != fields_.end()) {
                for (const Field& member : found->second) {
                    hooks_.push_back({Join(scope.name, match[2]) + "." + member.name, header_, member.reason,
                                      ConditionAt(from)});
                }
            }
        }
    }

    // The preprocessor condition a declaration at `pos` stands under ("" when none): what the
    // conditionals open there test, an include guard left out.
    std::string ConditionAt(size_t pos) const {
        static const std::regex directive(R"(^#\s*(\w+)\s*(.*)$)");
        std::vector<std::string> open;
        const std::vector<Directive>& all = source_.directives;
        for (size_t k = 0; k < all.size() && all[k].pos < pos; ++k) {
            std::smatch match;
            const std::string text = Squeeze(all[k].text);
            if (!std::regex_match(text, match, directive)) {
                continue;
            }
            const std::string kind = match[1];
            const std::string rest = match[2];
            if (kind == "ifndef") {
                // A guard is an #ifndef whose very next directive defines the same name. It is
                // pushed as an empty part rather than skipped, so that its #endif has something to
                // pop.
                const bool guard = k + 1 < all.size() && Squeeze(all[k + 1].text) == "#define " + rest;
                open.push_back(guard ? "" : "!defined(" + rest + ")");
            } else if (kind == "ifdef") {
                open.push_back("defined(" + rest + ")");
            } else if (kind == "if") {
                // The brackets keep an expression such as "A || B" whole when the parts are joined
                // with "&&".
                open.push_back("(" + rest + ")");
            } else if ((kind == "else" || kind == "elif") && !open.empty()) {
                const std::string before = open.back().empty() ? "" : "!(" + open.back() + ")";
                open.back() = kind == "else" || before.empty() ? before : before + " && (" + rest + ")";
            } else if (kind == "endif" && !open.empty()) {
                open.pop_back();
            }
        }
        std::string condition;
        for (const std::string& part : open) {
            if (!part.empty()) {
                condition += (condition.empty() ? "" : " && ") + part;
            }
        }
        return condition;
    }

    // The declared name after "std::function<", whose '<' ends `open`.
    static std::string DeclaratorAfterTemplate(const std::string& text, size_t open) {
        // Starts at 1 for the '<' already passed. In "std::function<void(std::vector<int>)> F" the
        // depth goes 1, 2, 1, 0 and leaves " F". The '>' of a "->" is not counted.
        int depth = 1;
        size_t k = open;
        for (; k < text.size() && depth > 0; ++k) {
            if (text[k] == '<') {
                ++depth;
            } else if (text[k] == '>' && !(k > 0 && text[k - 1] == '-')) {
                --depth;
            }
        }
        // Only a bare name, with or without an initialiser, is accepted. A function that returns a
        // std::function leaves "Make()" here and gives an empty name, which callers take as no
        // hook.
        static const std::regex declarator(R"(^\s*(\w+)\s*(?:[={].*)?$)");
        std::smatch match;
        const std::string rest = text.substr(k);
        return std::regex_match(rest, match, declarator) ? std::string(match[1]) : std::string();
    }

    // The reason of an "Unset on purpose:" comment on the declaration's lines or in the comment
    // lines right above it; the comment's following lines carry on the reason.
    std::string MarkerReason(size_t from, size_t to) const {
        // The given start is usually right behind the previous ';', often on the line before.
        // Skipping the space finds the declaration's real first line, so a neighbour's trailing
        // comment is not taken for its own.
        size_t first = from;
        while (first < to && std::isspace(static_cast<unsigned char>(source_.code[first]))) {
            ++first;
        }
        const int firstLine = source_.LineOf(first);
        const int lastLine = source_.LineOf(to);
        std::vector<const Comment*> near;
        int above = firstLine - 1;
        // Going backwards lets the block above grow upwards one line at a time; a blank line or a
        // line with code ends it. Inserting at the front puts the comments back in source order.
        for (auto it = source_.comments.rbegin(); it != source_.comments.rend(); ++it) {
            if (it->line >= firstLine && it->line <= lastLine && !it->ownLine) {
                near.insert(near.begin(), &*it);
            } else if (it->line == above && it->ownLine) {
                near.insert(near.begin(), &*it);
                --above;
            }
        }
        std::string reason;
        bool inReason = false;
        for (const Comment* comment : near) {
            std::string lower = comment->text;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            const size_t at = lower.find(kMarker);
            if (at != std::string::npos) {
                // Lowering keeps the length, so the offset found in the lowered copy also fits the
                // original text. Comments before the marker are dropped, and a later marker starts
                // the reason afresh.
                reason = comment->text.substr(at + kMarker.size());
                inReason = true;
            } else if (inReason) {
                reason += " " + comment->text;
            }
        }
        return Squeeze(reason);
    }

    Source source_;
    std::string header_;
    std::vector<Scope> scopes_;
    std::map<std::string, std::vector<Field>> fields_;  // std::function fields by struct
    std::vector<Hook> hooks_;
};

// Escapes quotes and backslashes but not newlines, so the text must be a single line. Reasons are,
// as they come out of Squeeze.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

// The header name is not opened or checked here; it is stored in each hook and later written into
// an #include line as it stands.
std::vector<Hook> ScanHeader(std::string_view text, const std::string& header) {
    return Scanner(text, header).Run();
}

// Includes each header once, in the order of first appearance, and keeps the hooks in the order
// given. An empty list still gives a complete function that returns an empty table.
std::string TableSource(const std::vector<Hook>& hooks) {
    std::vector<std::string> headers;
    for (const Hook& hook : hooks) {
        if (std::find(headers.begin(), headers.end(), hook.header) == headers.end()) {
            headers.push_back(hook.header);
        }
    }
    std::string out = "// Made by the build (tools/hookscan) from the headers of src/: every hook they declare.\n";
    out += "#include \"startup/HookTable.h\"\n\n";
    for (const std::string& header : headers) {
        out += "#include \"" + header + "\"\n";
    }
    out += "\nnamespace startup_tests {\n\nconst std::vector<ScannedHook>& ScannedHooks() {\n";
    out += "    static const std::vector<ScannedHook> hooks = {\n";
    for (const Hook& hook : hooks) {
        // Only the name for display loses "game::", so "game::A::Go" is shown as "A::Go". The
        // generated check uses the full name, because it is compiled inside another namespace.
        std::string shown = hook.name;
        if (shown.rfind("game::", 0) == 0) {
            shown = shown.substr(6);
        }
        if (!hook.condition.empty()) {
            out += "#if " + hook.condition + "\n";
        }
        out += "        {" + Quoted(shown) + ", " + Quoted(hook.header) + ", ";
        // Written as a lambda so that the hook is tested when the entry is called, not when the
        // table is first built. The cast is needed because std::function converts to bool only
        // explicitly.
        out += "[] { return static_cast<bool>(" + hook.name + "); }";
        out += ", " + Quoted(hook.unsetReason) + "},\n";
        if (!hook.condition.empty()) {
            out += "#endif\n";
        }
    }
    out += "    };\n    return hooks;\n}\n\n}  // namespace startup_tests\n";
    return out;
}

}  // namespace hookscan
