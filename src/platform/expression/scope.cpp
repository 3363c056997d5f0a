/*
 * Keeps functions and variables under their names in lower case, in containers whose elements stay
 * in place as others are added.
 */
#include "platform/expression/scope.h"

namespace velquo::script {

void Scope::AddFunction(Function function, const QString& objectName) {
  const Function& added = functions_.emplace_back(std::move(function));
  // Adding a name again points it at the new function; the old one stays in the deque for code
  // compiled earlier.
  functionsByName_[added.Name.toLower()] = &added;
  if (!objectName.isEmpty()) functionsByName_[(objectName + '.' + added.Name).toLower()] = &added;
}

const Function* Scope::FindFunction(const QString& name) const {
  const auto found = functionsByName_.find(name.toLower());
  return found == functionsByName_.end() ? nullptr : found->second;
}

Slot& Scope::Variable(const QString& name) {
  if (FindFunction(name)) throw ScriptError(ScriptFault::AssignmentToFunction, name);
  Slot& slot = variables_[name.toLower()];
  slot.Name = name;
  return slot;
}

bool Scope::HasVariable(const QString& name) const {
  const auto found = variables_.find(name.toLower());
  // A mere mention makes a slot, so only one with a value counts.
  return found != variables_.end() && found->second.Value;
}

}  // namespace velquo::script
