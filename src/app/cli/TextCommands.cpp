// The commands of the text modules: one enciphered module as the program reads it, and
// modules composed as the report view of an analysis window shows them. Both read with
// the key of the settings file beside the program ([General] textschluessel).

#include "Arguments.h"
#include "Context.h"
#include "platform/Errors.h"
#include "texts/Compose.h"
#include "texts/TNumTexts.h"
#include "texts/TextModule.h"

namespace cli {
namespace {

// A file that cannot be read at all is bad input: the command stops before it prints
// anything. (A damaged file is read as far as it goes and reported by the reader.)
void requireReadable(Context& ctx, const std::string& path) {
    ctx.files.readAll(ctx.files.find(path).value_or(path));
}

} // namespace

int Modul(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 1, {});
    const std::string& path = a.positional(0);
    requireReadable(ctx, path);

    texts::TextModule module;
    texts::ReadTextModule(path, module, ctx.files, ctx.dialogs,
                          ctx.settings().general.textschluessel);
    ctx.out << "titel: " << (module.HasTitle ? module.Title : "-") << '\n';
    ctx.out << "ebene: " << (module.HasTitle ? std::to_string(module.TitleLevel) : "-") << '\n';
    ctx.out << "nummer: " << (module.HasNumber ? std::to_string(module.Number) : "-") << '\n';
    ctx.out << '\n' << platform::plainLineBreaks(module.Body);
    return ctx.exitCode();
}

int Verfassen(Context& ctx, const std::vector<std::string>& args) {
    Arguments a(args, 1, 1, {}, Arguments::AnyMore);
    for (const std::string& path : a.positionals())
        requireReadable(ctx, path);

    texts::TNumTexts modules(ctx.files, ctx.dialogs, ctx.settings().general.textschluessel);
    int key = 0;
    for (const std::string& path : a.positionals())
        modules.Add(path, ++key);
    std::string composed;
    texts::ComposeRange(modules, composed, 1, key, texts::HeadingStyle{true, true});
    ctx.out << platform::plainLineBreaks(composed);
    return ctx.exitCode();
}

} // namespace cli
