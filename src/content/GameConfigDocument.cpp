/*
 * Reads the link settings of an XML configuration into plain structs, all of them or none. Read
 * parses the buffer with pugixml and walks the matching elements; the helpers throw at a missing
 * element or a bad value, and the single catch turns that into an empty result with a problem
 * text.
 */
#include "content/GameConfigDocument.h"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/runtime/Parse.h"

namespace game {
namespace {

// All text inside the element, nested elements included (to a sane depth).
std::string AllText(const pugi::xml_node& node, int depth = 0) {
    std::string text;
    // Bounds the recursion, so a deeply nested document cannot exhaust the stack. Text below the
    // limit is left out without an error.
    if (depth > 32) {
        return text;
    }
    for (const pugi::xml_node& part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
            text += part.value();
        } else if (part.type() == pugi::node_element) {
            text += AllText(part, depth + 1);
        }
    }
    return text;
}

std::string Child(const pugi::xml_node& links, const char* name) {
    const pugi::xml_node child = links.child(name);
    if (!child) {
        throw std::runtime_error(std::string("no ") + name);
    }
    return AllText(child);
}

std::string Switch(const pugi::xml_node& links, const char* name) {
    const std::string text = Child(links, name);
    bool value = false;
    // The parsed value serves only as a test; the caller gets the text as written, so "True" stays
    // "True".
    if (!engine::TryParseBool(text, value)) {
        throw std::runtime_error(std::string(name) + " is neither true nor false");
    }
    return text;
}

}  // namespace

std::optional<std::vector<GameConfigDocument::Links>> GameConfigDocument::Read(std::string_view document,
                                                                             std::string* problem) {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size());
    if (!parsed) {
        if (problem != nullptr) {
            *problem = parsed.description();
        }
        return std::nullopt;
    }
    std::vector<Links> read;
    try {
        for (const pugi::xpath_node& found : xml.select_nodes("DATA/LINKS")) {
            const pugi::xml_node links = found.node();
            Links values;
            values.rateUs = Child(links, "RATE_US");
            values.dataUrl = Child(links, "DATA_URL");
            // The finite test is separate, since a float parser may accept spellings such as "NaN"
            // or "Infinity".
            if (!engine::TryParseFloat(Child(links, "ADI"), values.adsInterval) || !std::isfinite(values.adsInterval)) {
                throw std::runtime_error("ADI is not a number");
            }
            values.moreGames = Switch(links, "MGS");
            values.useNewUri = Switch(links, "USE_NEW_URI");
            read.push_back(std::move(values));
        }
    } catch (const std::exception& failure) {
        if (problem != nullptr) {
            *problem = failure.what();
        }
        return std::nullopt;
    }
    // A well-formed document without a matching element gives an empty list, which is not the same
    // as the empty optional of a failure.
    return read;
}

}  // namespace game
