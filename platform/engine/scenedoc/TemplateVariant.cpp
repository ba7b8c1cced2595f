/*
 * Expands a variant into a full document by following its "base" links and laying each document
 * over the one it names. ResolveChain recurses down to the document without a base, then applies
 * the overlays on the way back, so each level patches an already resolved object. LayOver merges
 * one object, removals first, and is re-entered through LayChildren for matched children. A list
 * of visited names stops cycles, while Place carries the file and JSON path for error messages.
 */
#include "platform/engine/scenedoc/TemplateVariant.h"

#include <algorithm>
#include <vector>

#include "platform/engine/scenedoc/SceneDocument.h"

namespace engine {

namespace {

using nlohmann::json;

// Where a variant is being laid over its base, for messages.
struct Place {
    // Held by reference, so a Place must not outlive the string it was made from.
    const std::string& file;
    // Path of the variant object being laid, empty at the root. Indices count the variant's lists,
    // not the base's: a fault in a nested entry reads "/children/0/children/2".
    std::string path;

    [[noreturn]] void Fail(const std::string& at, const std::string& reason) const {
        throw SceneDocumentError(file, path + at, reason);
    }
};

constexpr std::string_view kComponents = "components";
constexpr std::string_view kChildren = "children";
constexpr std::string_view kRemoveComponents = "removeComponents";
constexpr std::string_view kRemoveChildren = "removeChildren";

json& ListIn(json& object, std::string_view key) {
    // A missing key is created as null here and then turned into an empty array, so callers can
    // search or append without checking. The returned reference points into `object`.
    json& list = object[std::string(key)];
    if (list.is_null()) {
        list = json::array();
    }
    return list;
}

const json& ListOf(const json& entry, std::string_view key, const Place& place) {
    // at() throws the JSON library's own exception for a missing key, so callers establish that
    // the key exists first.
    const json& list = entry.at(std::string(key));
    if (!list.is_array()) {
        place.Fail("/" + std::string(key), "\"" + std::string(key) + "\" is a list");
    }
    return list;
}

// A text member of a list entry ("$type" of a component, "name" of a child).
std::string TextOf(const json& entry, std::string_view key, const Place& place, const std::string& at) {
    // The order of the tests matters: the constant operator[] may only be used on an object that
    // has the key.
    if (!entry.is_object() || !entry.contains(key) || !entry[std::string(key)].is_string()) {
        place.Fail(at, "the entry needs a text \"" + std::string(key) + "\"");
    }
    return entry[std::string(key)].get<std::string>();
}

void Remove(json& base, const json& variant, std::string_view listKey, std::string_view removeKey,
            std::string_view idKey, const Place& place) {
    if (!variant.contains(removeKey)) {
        return;
    }
    const json& names = ListOf(variant, removeKey, place);
    json& list = ListIn(base, listKey);
    // Each name drops all parts that carry it, and the next name searches what is left. Listing
    // "AudioSource" twice therefore fails at "/removeComponents/1".
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string at = "/" + std::string(removeKey) + "/" + std::to_string(i);
        if (!names[i].is_string()) {
            place.Fail(at, "a removed part is named by text");
        }
        auto kept = std::remove_if(list.begin(), list.end(), [&](const json& part) {
            return part.is_object() && part.value(std::string(idKey), std::string()) == names[i];
        });
        // remove_if returns the end only when nothing matched, which is an error rather than a
        // silent no-op.
        if (kept == list.end()) {
            place.Fail(at, "the base has no " + std::string(listKey == kChildren ? "child" : "component") +
                               " \"" + names[i].get<std::string>() + "\" to remove");
        }
        list.erase(kept, list.end());
    }
}

// Declared ahead because LayChildren and LayOver call each other.
void LayOver(json& base, const json& variant, const Place& place);

void LayComponents(json& base, const json& variant, const Place& place) {
    const json& entries = ListOf(variant, kComponents, place);
    json& list = ListIn(base, kComponents);
    std::vector<std::pair<std::string, int32_t>> seen; // entries so far per type
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = "/components/" + std::to_string(i);
        const std::string type = TextOf(entries[i], "$type", place, at);
        auto count =
            std::find_if(seen.begin(), seen.end(), [&](const auto& entry) { return entry.first == type; });
        if (count == seen.end()) {
            // insert may reallocate, so `count` is taken again from its result.
            count = seen.insert(seen.end(), {type, 0});
        }
        // For variant entries Collider, Audio, Collider, `skip` is 0, 0 and 1, so the last one
        // looks for the second Collider. If the list holds only one, the entry is appended and
        // counts as the second from then on.
        int32_t skip = count->second++;
        auto match = std::find_if(list.begin(), list.end(), [&](const json& part) {
            // `skip` drops only on a type match, because && stops at the first false test.
            return part.is_object() && part.value("$type", std::string()) == type && skip-- == 0;
        });
        if (match == list.end()) {
            list.push_back(entries[i]);
            continue;
        }
        for (const auto& [key, value] : entries[i].items()) {
            (*match)[key] = value;
        }
    }
}

void LayChildren(json& base, const json& variant, const Place& place) {
    const json& entries = ListOf(variant, kChildren, place);
    json& list = ListIn(base, kChildren);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = "/children/" + std::to_string(i);
        const std::string name = TextOf(entries[i], "name", place, at);
        // Unlike components, children match by name alone: two entries with one name both land on
        // the first such child, the second over the result of the first.
        auto match = std::find_if(list.begin(), list.end(), [&](const json& child) {
            return child.is_object() && child.value("name", std::string()) == name;
        });
        if (match == list.end()) {
            list.push_back(entries[i]);
            continue;
        }
        LayOver(*match, entries[i], Place{place.file, place.path + at});
    }
}

void LayOver(json& base, const json& variant, const Place& place) {
    // Removing before laying lets a variant drop a base component and list a fresh one of the same
    // type, which then inherits no keys. It also means the n-th component is counted among those
    // that remain.
    Remove(base, variant, kComponents, kRemoveComponents, "$type", place);
    Remove(base, variant, kChildren, kRemoveChildren, "name", place);
    for (const auto& [key, value] : variant.items()) {
        if (key == kComponents) {
            LayComponents(base, variant, place);
        } else if (key == kChildren) {
            LayChildren(base, variant, place);
        } else if (key != kRemoveComponents && key != kRemoveChildren && key != TemplateVariant::BaseKey) {
            // The removal and base keys are instructions for the merge and are not copied. Other
            // values replace the base's whole, nested objects included.
            base[key] = value;
        }
    }
}

// Every text under `value` that is a path from the root `from` ("<from>/...") starts at `to`.
void Reroot(json& value, const std::string& from, const std::string& to) {
    // With `from` "AK47" and `to` "M4A1", "AK47/Muzzle" becomes "M4A1/Muzzle", while "AK47" and
    // "AK47s/Muzzle" stay. Any text value of that shape changes, whether or not it is a link;
    // object keys do not.
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > from.size() && text.compare(0, from.size(), from) == 0 &&
            text[from.size()] == '/') {
            // The new text is complete before the assignment replaces the string that `text`
            // refers to.
            value = to + text.substr(from.size());
        }
    } else if (value.is_structured()) {
        for (json& element : value) {
            Reroot(element, from, to);
        }
    }
}

json ResolveChain(const json& document, const std::string& file, const std::filesystem::path& folder,
                  std::vector<std::string>& chain) {
    // Ends the recursion. A document that is no object also passes through here, leaving its
    // refusal to the caller.
    if (!document.is_object() || !document.contains(TemplateVariant::BaseKey)) {
        return document;
    }
    const json& baseName = document[std::string(TemplateVariant::BaseKey)];
    const std::string at = "/" + std::string(TemplateVariant::BaseKey);
    if (!baseName.is_string() || baseName.get_ref<const std::string&>().empty()) {
        throw SceneDocumentError(file, at, "\"base\" names a template by its catalogue name");
    }
    const std::string name = baseName.get<std::string>();
    // If A is based on B and B on A, the chain holds A and B when A comes up again, and the
    // message reads "A" -> "B" -> "A".
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        std::string cycle;
        for (const std::string& link : chain) {
            cycle += "\"" + link + "\" -> ";
        }
        throw SceneDocumentError(file, at, "the bases form a cycle: " + cycle + "\"" + name + "\"");
    }
    const std::filesystem::path baseFile = folder / (name + ".json");
    std::error_code missing;
    if (!std::filesystem::is_regular_file(baseFile, missing)) {
        throw SceneDocumentError(file, at, "the base template \"" + name + "\" has no document");
    }
    // Added before the recursion so that the base's own bases are checked against it.
    chain.push_back(name);
    json resolved = ResolveChain(SceneDocument::ReadJson(baseFile), baseFile.string(), folder, chain);
    if (!resolved.is_object()) {
        throw SceneDocumentError(baseFile.string(), "", "a template document is a JSON object");
    }
    const std::string baseRoot = resolved.value("name", std::string());
    // A variant without a name keeps the base's, and then no path needs rewriting.
    const std::string root = document.value("name", baseRoot);
    if (!baseRoot.empty() && root != baseRoot) {
        // Must come before LayOver: only the base's texts are to change, and the variant's are not
        // merged in yet.
        Reroot(resolved, baseRoot, root);
    }
    LayOver(resolved, document, Place{file, ""});
    return resolved;
}

} // namespace

nlohmann::json TemplateVariant::Resolve(const nlohmann::json& document, const std::string& file,
                                        const std::filesystem::path& folder) {
    std::vector<std::string> chain;
    const std::filesystem::path own = std::filesystem::relative(file, folder).replace_extension();
    // The document's own name starts the chain, so a template based on itself is caught at once. A
    // relative path such as "../x" lies outside the folder and gives no catalogue name to start
    // with.
    if (!own.empty() && own.native().front() != '.') {
        chain.push_back(own.generic_string());
    }
    return ResolveChain(document, file, folder, chain);
}

} // namespace engine
