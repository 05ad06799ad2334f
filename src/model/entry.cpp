// Finding an entry's argument form.
#include "model/entry.h"

const ArgumentForm* form_with(const Entry& entry, std::size_t argument_count) {
    for (const ArgumentForm& form : entry.forms) {
        if (form.arguments.size() == argument_count) return &form;
    }
    return nullptr;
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
        if (!usage.empty()) usage += " | ";
        usage += form_usage(form);
    }
    return usage;
}
