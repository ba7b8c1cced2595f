// contentcheck: validates a content folder (data assets, scene and template documents and their
// references to the design tables) and exits non-zero on any problem.

#include <cstdio>
#include <filesystem>
#include <string>

#include "flow/boot/GameComponents.h"
#include "tools/contentcheck/ContentCheck.h"
#include "tools/contentcheck/JsonFormatting.h"

namespace {

void PrintUsage() {
    std::printf("usage: contentcheck <content folder> [--strict-templates]\n"
                "       contentcheck <content folder> --format\n"
                "  Reads every data asset under LocalData/Data, every scene document under scenes/ and\n"
                "  every template document under templates/, and checks their references to the design\n"
                "  tables under tables/ and to each other. Each problem is\n"
                "  printed as <file>: <JSON path>: <reason>; the exit status is 1 when there is any.\n"
                "  --strict-templates  object template names must resolve to a template document\n"
                "                      (<content>/templates/<name>.json); otherwise those that do not\n"
                "                      are only counted (the build checks strictly).\n"
                "  --format            rewrites every JSON file under the folder that is not in the\n"
                "                      content's formatting (one-space indent, keys as written, a final\n"
                "                      newline; the check refuses any other) and checks nothing.\n");
}

} // namespace

// The exit status is 0 for help, for a finished format run and for a check without errors, 1 for
// content problems and 2 for a command line that cannot be used.
int main(int argc, char** argv) {
    std::filesystem::path root;
    bool strictTemplates = false;
    bool format = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is answered as soon as it is reached; a refused argument before it ends the run
        // first, with status 2.
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        }
        if (arg == "--strict-templates") {
            strictTemplates = true;
        } else if (arg == "--format") {
            format = true;
        } else if (root.empty()) {
            // The first argument that is no known option becomes the folder, whatever it looks
            // like: "--strict content" takes "--strict" as the folder and refuses "content" as a
            // second one.
            root = arg;
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (root.empty()) {
        PrintUsage();
        return 2;
    }
    // Returns before the check, so --strict-templates has no effect together with --format, and
    // the status is 0 however many files were rewritten.
    if (format) {
        for (const std::filesystem::path& file : game::tools::JsonFormatting::Rewrite(root)) {
            std::printf("formatted %s\n", file.string().c_str());
        }
        return 0;
    }
    game::tools::ContentCheckOptions options;
    if (strictTemplates) {
        // Without the flag the callback stays unset. The root is captured by value, so the
        // callback does not depend on this function's variable.
        options.templateExists = [root](const std::string& name) {
            return std::filesystem::exists(root / "templates" / (name + ".json"));
        };
    }
    game::GameComponents::Register();
    const game::tools::ContentCheckResult result = game::tools::CheckContent(root, options);
    // Errors go to standard error and decide the status. Notes are printed only when there are no
    // errors, and leave the status at 0.
    for (const game::tools::ContentIssue& issue : result.errors) {
        std::fprintf(stderr, "%s\n", issue.ToString().c_str());
    }
    if (!result.ok()) {
        std::fprintf(stderr, "contentcheck: %zu problem(s) in %s\n", result.errors.size(),
                     root.string().c_str());
        return 1;
    }
    for (const game::tools::ContentIssue& note : result.notes) {
        std::printf("contentcheck: note: %s\n", note.ToString().c_str());
    }
    // The line is put together in parts, so the optional count lands before the line break, as in
    // "12 documents OK (3 object template names not checked)".
    std::printf("contentcheck: %d documents OK", result.documentsChecked);
    if (!result.unresolvedTemplates.empty()) {
        std::printf(" (%zu object template names not checked)", result.unresolvedTemplates.size());
    }
    std::printf("\n");
    return 0;
}
