/*
 * Narrows a list of scene objects to those that resemble a source, by component classes, by name
 * or by both. The list is passed by value through one erasing pass per flag, so the survivors keep
 * their order. Lists to search can be gathered by GetAllObjects or GetAllChildrenObjects, which
 * walk the hierarchy with DoWithAllChilds. No state is kept between calls.
 */
#include "util/scene/SceneObjectSearchUtil.h"

#include <algorithm>
#include <regex>

#include "util/scene/SceneObjectUtils.h"
#include "util/text/StringUtils.h"

namespace Core::SceneObjectSearchUtil {
namespace {

/// An empty match does not count.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Escapes and character classes are kept as they are, with any white space in them.
    const std::regex keptOrBlank(R"((\\.|\[(?:\\.|[^\]])*\])|\s+)");
    // White space leaves group 1 unset, so "$1" writes nothing for it, while a kept piece is
    // written back unchanged: "a b[ c]" becomes "ab[ c]". A malformed pattern makes the
    // constructor throw std::regex_error.
    const std::regex compact(std::regex_replace(pattern, keptOrBlank, "$1"), std::regex::icase);
    return std::regex_search(name, compact, std::regex_constants::match_not_null);
}

}  // namespace

Objects Search(Objects objects, const Ref<SceneObject>& source, int searchTypes, NameSearchType nameSearchType,
               std::string_view searchName) {
    for (const int type : {SceneObjectSearchType::SetOfComponents, SceneObjectSearchType::Name}) {
        // The mask leaves either the single flag or 0, and 0 passes the list through untouched.
        // With searchTypes 1 the first pass gets 0 and the second gets Name.
        objects = SearchOneType(std::move(objects), source, searchTypes & type, nameSearchType, searchName);
    }
    return objects;
}

// The flag is compared for equality, not tested as a bit, so a combined value such as 3 filters
// nothing here; Search is what splits combinations. The entries of the list must not be null,
// since they are dereferenced unchecked.
Objects SearchOneType(Objects objects, const Ref<SceneObject>& source, int searchType, NameSearchType nameSearchType,
                      std::string_view searchName) {
    if (searchType == SceneObjectSearchType::SetOfComponents) {
        if (!source) return {};
        const auto wanted = GetComponents(*source);
        std::erase_if(objects, [&](const auto& object) { return !CompareComponents(wanted, GetComponents(*object)); });
    } else if (searchType == SceneObjectSearchType::Name) {
        // If the name is still empty because there is no source, Exact keeps only unnamed objects,
        // Contain keeps all, and Regex keeps none.
        if (searchName.empty() && source) searchName = source->Name();
        std::erase_if(objects,
                      [&](const auto& object) { return !MatchName(object->Name(), searchName, nameSearchType); });
    }
    return objects;
}

bool MatchName(std::string_view checkName, std::string_view searchName, NameSearchType nameSearchType) {
    using StringUtils::ToLower;
    switch (nameSearchType) {
        case NameSearchType::Exact: return checkName == searchName;
        case NameSearchType::Contain: return ToLower(checkName).find(ToLower(searchName)) != std::string::npos;
        case NameSearchType::Regex: return MatchesPattern(std::string(checkName), std::string(searchName));
    }
    return false;
}

std::vector<std::type_index> GetComponents(const SceneObject& object) {
    std::vector<std::type_index> types;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Engine::Component& component = object.ComponentAt(i);
        // Given a reference to a polymorphic object, typeid yields its dynamic class, so derived
        // components are told apart. A class that occurs twice is listed twice.
        types.emplace_back(typeid(component));
    }
    return types;
}

bool CompareComponents(const std::vector<std::type_index>& source, const std::vector<std::type_index>& target) {
    // Order plays no part: {A, B} matches {B, A}, but not {A, B, C}, which fails on size.
    const auto inTarget = [&](std::type_index type) { return std::ranges::count(target, type) > 0; };
    return source.size() == target.size() && std::ranges::all_of(source, inTarget);
}

Objects GetAllChildrenObjects(const Objects& roots, bool includeInactive) {
    Objects objects;
    for (const Ref<SceneObject>& root : roots) {
        SceneObjectUtils::DoWithAllChilds(*root, [&](SceneObject& object) {
            // The test decides about this object alone; the walk goes on below an inactive one.
            // The roots are listed too, and a root that lies below another root appears twice.
            if (includeInactive || object.IsActiveInScene()) objects.emplace_back(&object);
        });
    }
    return objects;
}

Objects GetAllObjects(bool includeInactive) {
    return GetAllChildrenObjects(Engine::Service<Engine::World>().Root().Children(), includeInactive);
}

}  // namespace Core::SceneObjectSearchUtil
