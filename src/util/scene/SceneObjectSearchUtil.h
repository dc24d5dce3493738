#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/objects/World.h"

namespace Core {

/// Flags; -1 is all of them.
namespace SceneObjectSearchType {
inline constexpr int Name = 1;
inline constexpr int SetOfComponents = 2;
inline constexpr int Selection = 4;  // filters nothing: the caller passes the selection as the list
}  // namespace SceneObjectSearchType

/// All but `Exact` ignore case; `Regex` also ignores white space in the pattern.
enum class NameSearchType { Exact, Contain, Regex };

/// Finds scene objects that resemble a given one.
namespace SceneObjectSearchUtil {

using Objects = std::vector<Ref<SceneObject>>;

/// Those of `objects`, in their order, that pass every test in `searchTypes`. An empty `searchName` stands for the
/// source's name. Without a source nothing has the same set of components.
Objects Search(Objects objects, const Ref<SceneObject>& source, int searchTypes,
               NameSearchType nameSearchType = NameSearchType::Exact, std::string_view searchName = {});

/// The same for a single flag.
Objects SearchOneType(Objects objects, const Ref<SceneObject>& source, int searchType,
                      NameSearchType nameSearchType = NameSearchType::Exact, std::string_view searchName = {});
bool MatchName(std::string_view checkName, std::string_view searchName, NameSearchType nameSearchType);
std::vector<std::type_index> GetComponents(const SceneObject& object);
/// Equally many, and each of the source's among the target's.
bool CompareComponents(const std::vector<std::type_index>& source, const std::vector<std::type_index>& target);

// Listings, depth first

Objects GetAllChildrenObjects(const Objects& roots, bool includeInactive = true);
Objects GetAllObjects(bool includeInactive = true);

template <class T>
std::vector<Ref<T>> GetAllChildrenComponents(const Objects& roots, bool includeInactive = true) {
    std::vector<Ref<T>> components;
    for (const Ref<SceneObject>& object : GetAllChildrenObjects(roots, includeInactive)) {
        for (const Ref<T>& component : object->FindAll<T>()) components.push_back(component);
    }
    return components;
}

template <class T>
std::vector<Ref<T>> GetAllComponents(bool includeInactive = true) {
    return Engine::FindAllInScene<T>(includeInactive ? Engine::Search::IncludeInactive : Engine::Search::ActiveOnly);
}

}  // namespace SceneObjectSearchUtil
}  // namespace Core
