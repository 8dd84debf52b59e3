/*
 * Finds Transforms by name, tag, path or numbered prefix, and also copies, reparents, shows and
 * hides them. A Subject is resolved with Live, then the hierarchy is listed by Walk and scanned in
 * that order. Entry 0 of such a list is treated as the starting transform itself: lookups for
 * children begin at 1, while the prefix searches begin at 0 and can return the start. Name, prefix
 * and path lookups below a given parent report a miss through the optional LookupMissed hook, but
 * FindChild and the tag searches do not. TryFind and FindAllInto reuse shared lists, so they must
 * stay on one thread.
 */
#include <cctype>

#include "foundation/ErrorStrings.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/runtime/Utf16.h"
#include "foundation/TransformUtils.h"
#include "foundation/GameLog.h"
#include "foundation/WithRoom.h"

namespace game {

using engine::GameObject;
using engine::Transform;

namespace {

// Works byte by byte, so the length never changes. In the default C locale only ASCII letters are
// affected and the bytes of other UTF-8 characters pass through.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // The cast to unsigned char is required: tolower is undefined for negative values, which a
        // plain char above 127 can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

// Lower(a) == Lower(b) without building either.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Lowering keeps the byte count, so texts of different sizes can't be equal and the loop may
    // index both with i.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Both texts must match in full; matchCase decides only how letters are compared.
bool Matches(std::string_view value, std::string_view wanted, bool matchCase) {
    return matchCase ? value == wanted : EqualsIgnoringCase(value, wanted);
}

void LogMissingParents(Transform* oldParent, Transform* newParent) {
    // The flags say which side is present, so one call covers either or both being null.
    GameLog::Log(ErrorStrings::ValueNull(oldParent != nullptr, "oldParent", newParent != nullptr, "newParent",
                                         "Transform"));
}

}  // namespace

std::string NumberedTransform::ToString() const {
    // Number 3 on an object called Slot3 gives "3. Slot3"; a null Transform leaves the name part
    // empty.
    return engine::Format("{0}. {1}", Number,
                          Transform != nullptr ? Transform->gameObject()->name : std::string());
}

// Dereferences parent unchecked, so callers resolve it with Live or Required beforehand.
std::vector<Transform*> TransformUtils::ActiveSearch(Transform* parent) {
    return parent->Walk(false);
}

// Returns nullopt both for a dead parent and for one without children, so a list that is returned
// always has at least one entry.
TransformUtils::TransformArray TransformUtils::GetChildren(Subject parentTransform) {
    Transform* parent = parentTransform.Live();
    if (parent == nullptr) {
        return std::nullopt;
    }
    std::vector<Transform*> search = ActiveSearch(parent);
    // A size of 1 means the parent alone was listed.
    if (search.size() < 2) {
        return std::nullopt;
    }
    // Drops the parent, leaving its descendants in walk order.
    search.erase(search.begin());
    return search;
}

// A dead parent counts as barren too, so false guarantees a live parent with something below it.
bool TransformUtils::IsBarren(Subject parentTransform) {
    Transform* parent = parentTransform.Live();
    return parent == nullptr || ActiveSearch(parent).size() < 2;
}

Transform* TransformUtils::FindChild(Subject parentTransform, std::string_view childName) {
    Transform* parent = parentTransform.Live();
    if (parent == nullptr) {
        return nullptr;
    }
    // The parent is tested first and can be the result itself, unlike in TryFind. Names must match
    // in case here.
    if (parent->gameObject()->name == childName) {
        return parent;
    }
    std::vector<Transform*> search = ActiveSearch(parent);
    for (size_t i = 1; i < search.size(); ++i) {
        if (search[i]->gameObject()->name == childName) {
            return search[i];
        }
    }
    return nullptr;
}

void TransformUtils::TransferChildren(Subject oldParent, Subject newParent) {
    Transform* from = oldParent.Live();
    Transform* to = newParent.Live();
    if (from == nullptr || to == nullptr) {
        LogMissingParents(from, to);
        return;
    }
    // Moving children to the parent they already have is skipped, which also avoids making a
    // transform its own parent's child again.
    if (from == to) {
        return;
    }
    // The list is complete before the first SetParent, so changing the hierarchy can't disturb the
    // loop. Each entry after the first is put directly under the new parent, whatever its own
    // parent was.
    std::vector<Transform*> search = ActiveSearch(from);
    for (size_t i = 1; i < search.size(); ++i) {
        search[i]->SetParent(to);
    }
}

void TransformUtils::SwitchParents(Subject oldParent, Subject newParent, bool transferSiblings) {
    Transform* first = oldParent.Live();
    Transform* second = newParent.Live();
    if (first == nullptr || second == nullptr) {
        LogMissingParents(first, second);
        return;
    }
    // With a common parent, two roots included, there is nothing to exchange.
    if (first->parent() == second->parent()) {
        return;
    }
    // Must be saved before the next line overwrites it. With first under A and second under B,
    // first goes to B and second then goes to A.
    Transform* previousParent = first->parent();
    first->SetParent(second->parent());
    // Runs before second is moved, so the transforms taken from first travel along with second to
    // its new parent.
    if (transferSiblings) {
        TransferChildren(first, second);
    }
    second->SetParent(previousParent);
}

Transform* TransformUtils::InstantiatePrefab(const GameObject* prefab) {
    GameObject* instance = engine::Instantiate(prefab);
    // Failure is reported by exception, so callers can use the returned transform without a null
    // check of the instance.
    if (instance == nullptr) {
        throw engine::InvalidCastException("The template did not give a scene object.");
    }
    return instance->transform();
}

GameObject* TransformUtils::Duplicate(GameObject* source, std::string_view newName) {
    if (source == nullptr) {
        throw engine::NullReferenceException();
    }
    GameObject* copy = engine::Instantiate(source);
    // Parent first, then pose and scale: local scale is measured against the parent, so copying
    // the number gives the same size only once both objects share one.
    copy->transform()->SetParent(source->transform()->parent());
    // An empty newName keeps whatever name Instantiate gave the copy.
    if (!newName.empty()) {
        copy->name = std::string(newName);
    }
    Align(copy->transform(), source->transform(), engine::Vector3::zero(), 0.0f, false);
    copy->transform()->SetLocalScale(source->transform()->localScale());
    return copy;
}

Transform* TransformUtils::Duplicate(Transform* existingTransform, std::string_view newName) {
    return Duplicate(Required(existingTransform)->gameObject(), newName)->transform();
}

// Hides an item by moving it along local x and not by deactivating it, so a hidden item still
// takes part in searches. preVerified skips the liveness test for callers that have already made
// it; a null item then throws in Required, whereas without the flag it returns quietly.
void TransformUtils::SetVisibility(Transform* item, bool show, bool preVerified) {
    if (!preVerified && Subject(item).Live() == nullptr) {
        return;
    }
    engine::Vector3 p = Required(item)->localPosition();
    if (show) {
        // The position itself records the state: an x below hideCheckDistance means hidden. The
        // test keeps a second Show from adding hideDistance again. An x exactly on the limit is
        // moved by neither branch.
        if (p.x < hideCheckDistance) {
            item->SetLocalPosition({p.x + hideDistance, p.y, p.z});
        }
    } else if (p.x > hideCheckDistance) {
        item->SetLocalPosition({p.x - hideDistance, p.y, p.z});
    }
}

void TransformUtils::SetVisibility(Subject item, bool show) {
    if (Transform* t = item.Live()) {
        // Live has just vouched for t, hence the true for preVerified.
        SetVisibility(t, show, true);
    }
}

void TransformUtils::Hide(Subject item) {
    SetVisibility(item, false);
}
void TransformUtils::Show(Subject item) {
    SetVisibility(item, true);
}

// Gives null on a miss, where TryFind gives false.
Transform* TransformUtils::Find(std::string_view transformName, Subject parent) {
    Transform* found = nullptr;
    TryFind(found, transformName, parent);
    return found;
}

bool TransformUtils::TryFind(Transform*& foundTransform, std::string_view transformName, Subject parent) {
    // Cleared first, so a miss never leaves the caller's old pointer in place.
    foundTransform = nullptr;
    Transform* below = parent.Live();
    // Without a live parent the whole scene is searched, and that includes a parent that has been
    // destroyed. Three spellings are tried in turn: as given, lower and upper case. This is
    // narrower than the search below a parent: PLAYBTN finds a child named PlayBtn, but here only
    // PLAYBTN and playbtn are tried.
    if (below == nullptr) {
        for (const std::string& name :
             {std::string(transformName), Lower(transformName), Upper(transformName)}) {
            if (GameObject* object = GameObject::Find(name)) {
                foundTransform = object->transform();
                return true;
            }
        }
        return false;
    }
    if (below->childCount() == 0) {
        GameLog::Log("Woo");
    }
    // Tiles search their parts as rows are shown: the walk reuses one list and the names are
    // compared in place.
    static std::vector<Transform*> search;
    below->Walk(false, search);
    // Starts at 1 to pass over the parent. The first match in walk order wins when names repeat.
    for (size_t i = 1; i < search.size(); ++i) {
        if (EqualsIgnoringCase(search[i]->gameObject()->name, transformName)) {
            foundTransform = search[i];
            return true;
        }
    }
    // The hook may be unset, hence the test. It runs after the loop has finished with the shared
    // list, so a lookup made from inside it can't upset this one.
    if (LookupMissed) {
        LookupMissed(LookupKind::ChildName, transformName, below);
    }
    return false;
}

Transform* TransformUtils::FindWithTag(std::string_view transformName, std::string_view tag) {
    Transform* found = nullptr;
    // No lower or upper variants are given, and without a parent these are what would loosen the
    // comparison. Name and tag are therefore looked up exactly as spelled, even though matchCase
    // is false.
    SearchForTagged(found, transformName, std::nullopt, std::nullopt, tag, std::nullopt, std::nullopt,
                    nullptr, false);
    return found;
}

bool TransformUtils::TryFindWithTag(Transform*& foundTransform, std::string_view transformName,
                                    std::string_view tag, bool matchCase) {
    return TryFindChildWithTag(foundTransform, transformName, tag, nullptr, matchCase);
}

Transform* TransformUtils::FindChildWithTag(std::string_view transformName, std::string_view tag,
                                            Subject parent) {
    Transform* found = nullptr;
    // Below a live parent, matchCase false makes both comparisons ignore case. With a dead parent
    // the search covers the scene and, lacking variants, uses the exact spelling.
    SearchForTagged(found, transformName, std::nullopt, std::nullopt, tag, std::nullopt, std::nullopt, parent,
                    false);
    return found;
}

bool TransformUtils::TryFindChildWithTag(Transform*& foundTransform, std::string_view transformName,
                                         std::string_view tag, Subject parent, bool matchCase) {
    if (matchCase) {
        return SearchForTagged(foundTransform, transformName, std::nullopt, std::nullopt, tag, std::nullopt,
                               std::nullopt, parent, true);
    }
    // The variants matter for the scene-wide search alone; below a parent the comparison ignores
    // case by itself.
    return SearchForTagged(foundTransform, transformName, Lower(transformName), Upper(transformName), tag,
                           Lower(tag), Upper(tag), parent, false);
}

bool TransformUtils::SearchForTagged(Transform*& foundTransform, std::string_view transformName,
                                     std::optional<std::string> transformNameLower,
                                     std::optional<std::string> transformNameUpper, std::string_view tag,
                                     std::optional<std::string> tagLower, std::optional<std::string> tagUpper,
                                     Subject parent, bool matchCase) {
    foundTransform = nullptr;
    // A live parent confines the search to its hierarchy, and a miss there returns false without
    // falling back to the scene.
    if (Transform* below = parent.Live()) {
        std::vector<Transform*> search = ActiveSearch(below);
        for (size_t i = 1; i < search.size(); ++i) {
            GameObject* object = search[i]->gameObject();
            if (Matches(object->tag, tag, matchCase) && Matches(object->name, transformName, matchCase)) {
                foundTransform = search[i];
                return true;
            }
        }
        return false;
    }
    std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag(tag);
    // The next spelling is tried only while nothing has been found; results are not merged. If a
    // single object carries the tag as given, the lower and upper forms are skipped, even when
    // that object's name then fails to match.
    if (!matchCase && tagged.empty() && tagLower.has_value()) {
        tagged = GameObject::FindGameObjectsWithTag(*tagLower);
    }
    if (!matchCase && tagged.empty() && tagUpper.has_value()) {
        tagged = GameObject::FindGameObjectsWithTag(*tagUpper);
    }
    for (GameObject* object : tagged) {
        // Accepts the three prepared spellings, not any mix of case. Absent variants are skipped,
        // which leaves the exact comparison.
        if (object->name == transformName || (transformNameLower && object->name == *transformNameLower) ||
            (transformNameUpper && object->name == *transformNameUpper)) {
            foundTransform = object->transform();
            return true;
        }
    }
    return false;
}

TransformUtils::TransformArray TransformUtils::FindAll(std::string_view transformName, Subject parent,
                                                       bool sortByNumber) {
    Transform* below = parent.Live();
    if (below == nullptr) {
        GameLog::Log("TFUT: ERROR: Null transform passed to FindAll");
        return std::nullopt;
    }
    // Both searches give nullopt when nothing matches, so callers must test the result before
    // reading it.
    TransformArray found = sortByNumber ? SortedSearch(transformName, below) : UnsortedSearch(transformName, below);
    if (LookupMissed && (!found.has_value() || found->empty())) {
        LookupMissed(LookupKind::ChildName, transformName, below);
    }
    return found;
}

// Room made at start-up for the largest hierarchies a search meets, so that the first search,
// which may come in a rolling frame, allocates nothing. The scene is searched on its own thread
// only.
namespace {
// Shared by all FindAllInto calls and overwritten by the next one, which is why matches are copied
// to the caller's list.
std::vector<Transform*> g_search = WithRoom<std::vector<Transform*>>(512);
std::vector<NumberedTransform> g_numbered = WithRoom<std::vector<NumberedTransform>>(64);
}  // namespace

void TransformUtils::FindAllInto(std::string_view transformName, Transform* parent, bool sortByNumber,
                                 std::vector<Transform*>& out) {
    // Emptied before the null check, so out holds nothing from an earlier call even when the
    // parent is null.
    out.clear();
    if (parent == nullptr) {
        GameLog::Log("TFUT: ERROR: Null transform passed to FindAll");
        return;
    }
    std::vector<Transform*>& search = g_search;
    std::vector<NumberedTransform>& numbered = g_numbered;
    parent->Walk(false, search);
    // The names are UTF-8: a prefix of whole code points is a prefix of the bytes.
    auto begins = [transformName](std::string_view name) {
        // substr stops at the end of a shorter name, so Ro compared with Row is simply unequal. An
        // empty name or prefix matches nothing, the same rule as in StartsWith; the two must agree
        // for FindAll and FindAllInto to return the same matches.
        return !name.empty() && !transformName.empty() && name.substr(0, transformName.size()) == transformName;
    };
    if (!sortByNumber) {
        for (Transform* candidate : search) {
            if (begins(Required(candidate)->gameObject()->name)) {
                out.push_back(candidate);
            }
        }
    } else {
        numbered.clear();
        for (size_t i = 0; i < search.size(); ++i) {
            const std::string_view name = search[i]->gameObject()->name;
            if (!begins(name)) {
                continue;
            }
            int32_t number = 0;
            // A name equal to the prefix has no suffix to parse. With the prefix Row, Row12 gets
            // 12, while Row or RowBig at index 5 gets 1005.
            if (name.size() == transformName.size() ||
                !engine::TryParseInt(name.substr(transformName.size()), number)) {
                number = 1000 + static_cast<int32_t>(i);
            }
            numbered.emplace_back(search[i], number);
        }
        // A stable sort in place (std::stable_sort takes a buffer); the lists are short.
        for (size_t j = 1; j < numbered.size(); ++j) {
            // The key is copied because shifting overwrites its slot. Numbers 3, 1, 2 become 1, 3,
            // 2 and then 1, 2, 3. The strict comparison leaves equal numbers in walk order.
            const NumberedTransform key = numbered[j];
            size_t k = j;
            for (; k > 0 && numbered[k - 1].Number > key.Number; --k) {
                numbered[k] = numbered[k - 1];
            }
            numbered[k] = key;
        }
        for (const NumberedTransform& match : numbered) {
            out.push_back(match.Transform);
        }
    }
    if (LookupMissed && out.empty()) {
        LookupMissed(LookupKind::ChildName, transformName, parent);
    }
}

Transform* TransformUtils::FindPath(Subject parent, std::string_view path) {
    Transform* below = parent.Live();
    if (below == nullptr) {
        return nullptr;
    }
    Transform* found = below->Find(path);
    // A failed path is reported as ChildPath, which lets the hook tell it from a plain name.
    if (found == nullptr && LookupMissed) {
        LookupMissed(LookupKind::ChildPath, path, below);
    }
    return found;
}

// Numbers follow the prefix; a name without one sorts after all numbered names, in search order.
TransformUtils::TransformArray TransformUtils::SortedSearch(std::string_view transformName,
                                                            Transform* parent) {
    std::vector<Transform*> search = ActiveSearch(Required(parent));
    std::vector<NumberedTransform> matches;
    matches.reserve(search.size());
    for (size_t i = 0; i < search.size(); ++i) {
        std::optional<std::string> rest;
        if (!StartsWith(search[i]->gameObject()->name, transformName, rest)) {
            continue;
        }
        int32_t number = 0;
        // Tile12 searched with Tile leaves "12" and sorts as 12; TileBig at index 4 sorts as 1004.
        // The offset keeps unnumbered names last as long as real numbers stay below 1000.
        if (!rest.has_value() || !engine::TryParseInt(*rest, number)) {
            number = 1000 + static_cast<int32_t>(i);
        }
        matches.push_back(NumberedTransform(search[i], number));
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    const int32_t n = static_cast<int32_t>(matches.size());
    for (int32_t pass = 1; pass < n; ++pass) {
        // Each pass carries the largest remaining number to the end, so the range shrinks by one.
        // Swapping on strictly greater keeps equal numbers in walk order.
        for (int32_t j = 0; j < n - pass; ++j) {
            NumberedTransform left = matches[static_cast<size_t>(j)];
            NumberedTransform right = matches[static_cast<size_t>(j) + 1];
            if (left.Number > right.Number) {
                matches[static_cast<size_t>(j)] = right;
                matches[static_cast<size_t>(j) + 1] = left;
            }
        }
    }
    std::vector<Transform*> result;
    result.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        result.push_back(matches[static_cast<size_t>(i)].Transform);
    }
    return result;
}

TransformUtils::TransformArray TransformUtils::UnsortedSearch(std::string_view transformName,
                                                              Transform* parent) {
    return UnsortedSearch(transformName, ActiveSearch(Required(parent)));
}

TransformUtils::TransformArray TransformUtils::UnsortedSearch(std::string_view transformName,
                                                              const std::vector<Transform*>& transforms) {
    std::vector<Transform*> result;
    for (Transform* candidate : transforms) {
        // A null entry in the list throws here and is not skipped.
        if (StartsWith(Required(candidate)->gameObject()->name, transformName)) {
            result.push_back(candidate);
        }
    }
    if (result.empty()) {
        return std::nullopt;
    }
    return result;
}

// Unlike the name searches, no match gives an empty vector and not nullopt.
std::vector<Transform*> TransformUtils::FindAllTagged(std::string_view tag) {
    std::vector<Transform*> result;
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
        result.push_back(object->transform());
    }
    return result;
}

Transform* TransformUtils::ToTransform(Subject component) {
    return component.Live();
}

TransformUtils::TransformArray TransformUtils::ToArray(const std::vector<Transform*>* transformsList) {
    // A null pointer becomes nullopt, while an empty list stays a present but empty one. The
    // caller gets a copy.
    if (transformsList == nullptr) {
        return std::nullopt;
    }
    return *transformsList;
}

bool TransformUtils::StartsWith(std::string_view text, std::string_view query) {
    std::optional<std::string> remaining;
    return StartsWith(text, query, remaining);
}

// Lengths count UTF-16 code units, as the platform's texts do.
bool TransformUtils::StartsWith(std::string_view text, std::string_view query,
                                std::optional<std::string>& remaining) {
    // Clears what an earlier call left, so a caller's reused variable can't carry an old suffix.
    remaining.reset();
    int textLength = engine::Utf16Length(text);
    int queryLength = engine::Utf16Length(query);
    // An empty query matches nothing here, unlike the usual rule that every text starts with the
    // empty one.
    if (text.empty() || query.empty() || textLength < queryLength) {
        return false;
    }
    // Set before the prefix is compared, so it means something only when the result is true: Row12
    // against Col returns false yet leaves "12". Equal lengths leave it unset, which SortedSearch
    // reads as having no number.
    if (textLength > queryLength) {
        remaining = engine::Utf16Substring(text, queryLength);
    }
    return engine::Utf16Substring(text, 0, queryLength) == query;
}

// The exact opposite of StartsWith, so an empty text or query gives true.
bool TransformUtils::StartsNotWith(std::string_view text, std::string_view query) {
    return !StartsWith(text, query);
}

bool TransformUtils::StartsNotWith(std::string_view text, std::string_view query,
                                   std::optional<std::string>& remaining) {
    return !StartsWith(text, query, remaining);
}

}  // namespace game
