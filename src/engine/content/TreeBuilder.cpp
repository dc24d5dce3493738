/*
 * Builds a tree of scene objects from a JSON file in two passes. The first walks the document
 * recursively, sets the objects' own properties, creates or finds components and children, and
 * notes which JSON values belong to which component. The second reads those noted values into the
 * components. A template named by "from" runs through both passes of its own builder before the
 * rest of the object is read, so what the using file says comes later and wins.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Package.h"
#include "engine/reflect/ClassTable.h"

namespace Engine {
namespace {

constexpr char kNewChild = '+';
constexpr char kExistingChild = '/';

bool IsChildKey(std::string_view key) {
    return key.starts_with(kNewChild) || key.starts_with(kExistingChild);
}

// Only ASCII capitals count, so a key such as "position" can never be taken for a class. The
// emptiness test has to come before key[0].
bool IsClassKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

void ReadProperty(const JsonReader& in, SceneObject& object) {
    // Starts from the object's present value, so whatever Read leaves untouched keeps what a
    // template, say, has set.
    const auto readOver = [&](Vec3 value) {
        in.Read(value);
        return value;
    };
    if (in.Key() == "position") {
        object.SetLocalPosition(readOver(object.LocalPosition()));
    } else if (in.Key() == "scale") {
        object.SetLocalScale(readOver(object.LocalScale()));
    } else if (in.Key() == "rotation" && in.Value().is_number()) {
        // A plain number is an angle; this test must precede the general "rotation" branch, which
        // reads a Vec3.
        object.SetLocalAngle(in.As<float>());
    } else if (in.Key() == "rotation") {
        object.SetLocalRotation(readOver(object.LocalRotation()));
    } else if (in.Key() == "active") {
        object.SetActive(in.Bool());
    } else if (in.Key() == "tag") {
        object.SetTag(in.Text());
    } else if (in.Key() != "from") {
        // "from" gets past without an error because BuildObject has dealt with it before it reads
        // the properties.
        in.Fail("unknown key (known: from, position, scale, rotation, active, tag, a Class, +Child and /Child)");
    }
}

/// Applies one file to an object: first its objects and components, then their fields, so that a reference may point
/// forwards. A template that it builds on is applied in full before, and so never sees what is added to it.
class FileBuilder {
public:
    /// `user` is the file that builds on this one, if any.
    FileBuilder(Package& package, std::string path, SceneObject& root, const FileBuilder* user = nullptr)
        : package_(package), path_(std::move(path)), root_(root), user_(user) {}

    void Build() {
        BuildObject(package_.Document(path_), root_, {}, true);
        for (const Fields& fields : fields_) {
            ContentScope scope(package_, root_, fields.Target->Object());
            const ReadRules rules{.Strict = true, .Place = fields.Place, .Scope = &scope};
            fields.Class->Read(JsonReader(*fields.Values, rules), *fields.Target);
        }
    }

private:
    struct Fields {
        const ComponentClass* Class;
        Component* Target;
        const Json* Values;
        std::string Place;
    };

    void BuildObject(const Json& description, SceneObject& object, const std::string& trail, bool isNew) {
        // A null adds nothing: "+Door": null still leaves a bare new child, since BuildChild
        // creates it before calling this.
        if (description.is_null()) return;
        const ReadRules rules{.Strict = true, .Place = package_.PlaceOf(path_) + (trail.empty() ? "" : ": " + trail)};
        const JsonReader in(description, rules);

        if (const auto base = in.Find("from")) {
            if (!isNew) base->Fail("only a new object can build on a template");
            BuildOn(*base, object);
        }
        const std::vector<JsonReader> members = in.Members();
        // Two loops rather than one, so that an object's components are attached before its
        // children's, whatever the order of keys in the file.
        for (const JsonReader& member : members) {
            if (IsClassKey(member.Key())) {
                BuildComponent(member, object);
            } else if (!IsChildKey(member.Key())) {
                ReadProperty(member, object);
            }
        }
        for (const JsonReader& member : members) {
            if (IsChildKey(member.Key())) BuildChild(member, object, trail);
        }
    }

    void BuildOn(const JsonReader& name, SceneObject& object) const {
        const std::string path = Package::TemplatePath(name.Text());
        Package* const holder = package_.Holder(path);
        if (!holder) name.Fail(fmt::format("there is no template '{}'", name.Text()));
        // Follows the chain of files now being built. If A builds on B and B on A, B's builder
        // finds A as its user and fails here instead of recursing without end. The package is
        // compared too, as two packages may use the same path.
        for (const FileBuilder* file = this; file; file = file->user_) {
            if (&file->package_ == holder && file->path_ == path) name.Fail("the template builds on itself");
        }
        FileBuilder(*holder, path, object, this).Build();
    }

    void BuildComponent(const JsonReader& in, SceneObject& object) {
        const ComponentKey key = ComponentKey::Parse(in, in.Key());
        const ComponentClass* const type = Service<ClassTable>().Find(key.Class);
        if (!type) in.Fail("unknown class");

        // Attaches at most one component, then looks again. With one present, number 2 attaches
        // the second and finds it; number 3 also attaches just a second, finds no third and fails
        // below.
        if (!FindComponent(object, key.Class, key.Nth)) object.Attach(type->Make());
        const Ref<Component> component = FindComponent(object, key.Class, key.Nth);
        if (!component) in.Fail("the numbers must count up from 2");

        // Static because fields_ keeps a pointer to it until Build's second loop.
        static const Json kNoFields = Json::object();
        fields_.push_back({type, component.Get(), in.Value().is_null() ? &kNoFields : &in.Value(),
                           fmt::format("{}: {}", in.Rules().Place, in.Key())});
    }

    void BuildChild(const JsonReader& in, SceneObject& parent, const std::string& trail) {
        const bool isNew = in.Key().starts_with(kNewChild);
        const std::string name(in.Key().substr(1));
        // A '/' joins the names of a trail and a ':' sets off the parts of a place, so either in a
        // name would make error messages ambiguous.
        if (isNew && (name.empty() || name.find_first_of("/:") != name.npos)) in.Fail("this cannot be a name");
        if (isNew && parent.FindChild(name)) in.Fail(fmt::format("it is there already; change it with /{}", name));

        // isNew is handed on below, so "from" is allowed under a "+" key and refused under a "/"
        // key.
        SceneObject& child = isNew ? *SceneObject::Create(name, &parent) : ContentScope::Below(in, parent, name);
        BuildObject(in.Value(), child, trail.empty() ? name : trail + '/' + name, isNew);
    }

    Package& package_;
    std::string path_;
    SceneObject& root_;
    const FileBuilder* user_;
    // Points into the package's documents and at the components; both must stay where they are
    // until Build has read them.
    std::vector<Fields> fields_;
};

}  // namespace

void BuildTree(Package& package, const std::string& path, SceneObject& root) {
    try {
        FileBuilder(package, path, root).Build();
    } catch (...) {
        // Catches everything, not just DataError, so that no half-built tree is left behind.
        root.DestroyNow();
        throw;
    }
}

}  // namespace Engine
