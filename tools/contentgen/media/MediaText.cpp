/*
 * Splits a field into words and turns them into doubles, failing the row at the first word that
 * does not parse.
 */
#include "contentgen/media/MediaText.h"

#include <charconv>
#include <cmath>

namespace contentgen::media {

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" leaves ptr short of the
    // end; it also reads "inf" and "nan", which the last test refuses.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it: npos is cut down to the text's size.
        const size_t stop = std::min(text.find_first_of(" \t", start), text.size());
        words.emplace_back(text.substr(start, stop - start));
        at = stop;
    }
    return words;
}

std::vector<double> Numbers(const DataFile::Row& row, std::string_view column) {
    std::vector<double> numbers;
    for (const std::string& word : Words(row.Text(column))) {
        const auto value = ParseNumber(word);
        if (!value) {
            row.Fail(std::string(column) + ": \"" + word + "\" is not a number");
        }
        numbers.push_back(*value);
    }
    return numbers;
}

}  // namespace contentgen::media
