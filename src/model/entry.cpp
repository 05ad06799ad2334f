// Finding an entry's argument form.
#include "model/entry.h"

namespace {

// The form must have at least as many arguments as were given, since both are read at the same
// index; form_with compares the counts first.
bool words_fit(const ArgumentForm& form, std::span<const std::string> arguments) {
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const Argument& argument = *form.arguments[at];
        // Only arguments of kind word decide the fit; numbers and number_or_word arguments pass
        // here with whatever text they hold.
        if (argument.kind != ArgumentKind::word) continue;
        if (!canonical_word(arguments[at], argument)) return false;
    }
    return true;
}

}  // namespace

const ArgumentForm* form_with(const Entry& entry, std::span<const std::string> arguments) {
    const ArgumentForm* first = nullptr;
    for (const ArgumentForm& form : entry.forms) {
        if (form.arguments.size() != arguments.size()) continue;
        if (words_fit(form, arguments)) return &form;
        // Kept so that a wrong word still yields a form of the right length; nullptr comes back
        // only when no form has that many arguments.
        if (first == nullptr) first = &form;
    }
    return first;
}

std::string form_usage(const ArgumentForm& form) {
    std::string usage;
    for (const Argument* argument : form.arguments) {
        if (!usage.empty()) usage += ' ';
        usage += argument->usage;
    }
    return usage;
}

std::string entry_usage(const Entry& entry) {
    std::string usage;
    for (const ArgumentForm& form : entry.forms) {
        // An empty string means nothing has been added yet, so the separator goes only between
        // forms.
        if (!usage.empty()) usage += " | ";
        usage += form_usage(form);
    }
    return usage;
}

std::string entry_usage_words(const Entry& entry) {
    std::string usage;
    for (const ArgumentForm& form : entry.forms) {
        if (!usage.empty()) usage += " or ";
        usage += form_usage(form);
    }
    return usage;
}
