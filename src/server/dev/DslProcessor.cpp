/*
 * Turns a table of directives into calls on an object that is made by class name.
 * DslProcessor::Run feeds the entries in table order to a Walk, which remembers the target, the
 * method and the parameters collected so far. The class must come before the method, and EndParams
 * triggers the call.
 */
#include "server/dev/DslProcessor.h"

#include "util/scene/RuntimeUtils.h"

namespace Core {
namespace {

/// The state of one walk over the directives.
class Walk {
public:
    void Follow(DslDirectives directive, const std::any& value) {
        switch (directive) {
            // Names must be held as std::string; any_cast throws for another type.
            case DslDirectives::ClassName: return MakeTarget(std::any_cast<const std::string&>(value));
            case DslDirectives::MethodName: return FindMethod(std::any_cast<const std::string&>(value));
            case DslDirectives::StartParams: inParameters_ = true; return;
            case DslDirectives::EndParams: return Call();
            case DslDirectives::StartExpr: inExpression_ = true; return;
            // The flag is cleared first, so that the expression's own value passes AddParameter.
            case DslDirectives::EndExpr: inExpression_ = false; return AddParameter(value);
            case DslDirectives::Value: return AddParameter(value);
            case DslDirectives::Property:
            case DslDirectives::Operator: return;
        }
    }

private:
    void MakeTarget(const std::string& className) {
        target_ = RuntimeUtils::CreateInstance<IDslTarget>(className, "", "game");
        if (!target_) throw std::invalid_argument("no directive may name the class " + className);
    }

    void FindMethod(const std::string& name) {
        if (!target_) throw std::logic_error("no class is named before the method " + name);
        method_ = target_->FindMethod(name);
    }

    void AddParameter(const std::any& value) {
        // Values inside an expression or outside the parameter list are dropped: StartParams,
        // Value 1, StartExpr, Value 2, EndExpr 3, EndParams calls with 1 and 3.
        if (inParameters_ && !inExpression_) parameters_.push_back(value);
    }

    void Call() {
        // Without a method the parameters are discarded and nothing is called.
        if (method_) method_(parameters_);
        parameters_.clear();
        inParameters_ = false;
    }

    std::unique_ptr<IDslTarget> target_;
    IDslTarget::Method method_;
    IDslTarget::Parameters parameters_;
    bool inParameters_ = false;
    bool inExpression_ = false;
};

}  // namespace

void DslProcessor::Run() const {
    Walk walk;
    for (const auto& [directive, value] : Directives) walk.Follow(directive, value);
}

}  // namespace Core
