// Bindings read from data. Types are found only through the registry, and a target only when the
// registry records it as implementing the bound type, so data cannot choose arbitrary classes.
#include "meta/Json.h"
#include "platform/ioc/InjectionBinder.h"

namespace ioc {

namespace {

// What one entry asks for beyond its two types; an entry without "Options" keeps these defaults.
struct Options {
    bool singleton = false;
    bool crossContext = false;
    std::string name;
};

// The result refers into entry or to fallback, so it must not outlive either. An empty fallback
// makes the key required and is never returned, which is why ConsumeEntry may pass a temporary for
// "Bind". A value that is present but not text throws even when there is a fallback.
const std::string& Text(const meta::Json& entry, const char* key, const std::string& fallback) {
    const auto it = entry.find(key);
    if (it == entry.end() && !fallback.empty()) return fallback;
    if (it == entry.end() || !it->is_string()) {
        throw BinderError(std::string("binding entry needs a text \"") + key +
                          "\": " + meta::DumpJson(entry));
    }
    return it->get_ref<const std::string&>();
}

Options ReadOptions(const meta::Json& entry) {
    Options options;
    const auto it = entry.find("Options");
    if (it == entry.end() || it->is_null()) return options;
    if (!it->is_array())
        throw BinderError("binding \"Options\" must be a list of texts: " + meta::DumpJson(entry));
    // "ToName" takes the element after it as well. For ["ToSingleton", "ToName", "hud"], i = 0
    // sets singleton, then i = 1 stores "hud" and steps to 2, so "hud" is not read as an option
    // itself.
    for (std::size_t i = 0; i < it->size(); ++i) {
        const meta::Json& option = (*it)[i];
        // An option that is not text is kept as its JSON, so the number 5 ends in the
        // unknown-option error as "5".
        const std::string word =
            option.is_string() ? option.get<std::string>() : meta::DumpJson(option);
        if (word == "ToSingleton") {
            options.singleton = true;
        } else if (word == "CrossContext") {
            options.crossContext = true;
        } else if (word == "ToName" && i + 1 < it->size() && (*it)[i + 1].is_string() &&
                   !(*it)[i + 1].get_ref<const std::string&>().empty()) {
            options.name = (*it)[++i].get<std::string>();
        } else if (word == "ToName") {
            throw BinderError("binding option \"ToName\" needs a name after it: " +
                              meta::DumpJson(entry));
        } else {
            throw BinderError("unknown binding option \"" + word + "\": " + meta::DumpJson(entry));
        }
    }
    return options;
}

}  // namespace

void InjectionBinder::ConsumeBindings(std::string_view jsonText) {
    meta::Json entries;
    std::string error;
    if (!meta::ParseJson(jsonText, entries, &error))
        throw BinderError("runtime bindings: " + error);
    ConsumeBindingList(entries);
}

void InjectionBinder::ConsumeBindingList(const meta::Json& entries) {
    if (!entries.is_array())
        throw BinderError("runtime bindings must be a list: " + meta::DumpJson(entries));
    // Entries are bound one by one in list order. When one throws, those before it stay bound and
    // those after it are not read.
    for (const meta::Json& entry : entries) ConsumeEntry(entry);
}

// Reads and checks the whole entry before it builds a binding. A malformed entry throws
// BinderError, while a type that is unknown, unrelated or cannot be made throws InjectionError.
void InjectionBinder::ConsumeEntry(const meta::Json& entry) {
    if (!entry.is_object())
        throw BinderError("binding entry is not an object: " + meta::DumpJson(entry));
    const std::string& bindName = Text(entry, "Bind", {});
    // Without "To" the type is bound to itself.
    const std::string& toName = Text(entry, "To", bindName);
    const Options options = ReadOptions(entry);

    const meta::TypeInfo* key = registry_.FindByName(bindName);
    if (!key) throw InjectionError("unknown type \"" + bindName + "\"");
    const meta::TypeInfo* target = registry_.FindByName(toName);
    if (!target) throw InjectionError("unknown type \"" + toName + "\"");
    if (!target->Is(key->Type())) {
        throw InjectionError(target->FullName() + " does not implement " + key->FullName());
    }
    if (!target->CanCreate()) throw InjectionError(target->FullName() + " cannot be made");

    auto binding = std::make_shared<Binding>(options.name);
    binding->slots_ = {{key->Type(), nullptr}};
    binding->target_ = target->Type();
    binding->form_ = options.singleton ? BindingForm::Singleton : BindingForm::Type;
    // Both stores are checked before the binding enters either: an entry that fails binds nothing.
    if (options.crossContext) CheckShared(*binding);
    // Each entry goes through the own store first, and only a cross-context one moves on.
    AddOwn(binding);
    if (options.crossContext) MoveToShared(binding);
}

}  // namespace ioc
