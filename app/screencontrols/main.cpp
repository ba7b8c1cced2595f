// screencontrols: prints the README's controls table of every documented screen, built from its
// template on the 1280 x 720 reference screen.

#include <cstdio>
#include <filesystem>
#include <string>

#include "flow/boot/GameComponents.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/SpriteCatalogue.h"
#include "tools/screencontrols/ScreenControls.h"

#include <fstream>
#include <sstream>

// Loads the sprite catalogue and templates from the given content folder, then builds each
// documented screen and prints its controls as a Markdown table. The registration steps come
// before the loop because BuildScreen is given only a template name. A screen without a template
// is reported on standard error and the loop goes on, so the exit status tells whether the output
// is complete.
int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists.
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::printf("usage: screencontrols <content folder>\n"
                    "  Prints, for each screen the README documents, a table of its buttons: the\n"
                    "  button, the centre a scripted tap uses (reference pixels from the lower left)\n"
                    "  and what it does.\n");
        // With one argument the only way in here is --help, which succeeds; a wrong count returns
        // 2, distinct from the 1 of a missing template.
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path content = argv[1];
    engine::Runtime::Reset();
    engine::Screen::SetSize(1280, 720);
    game::GameComponents::Register();
    std::ifstream sprites(content / "Sprites" / "SpriteCatalogue.json");
    std::stringstream text;
    text << sprites.rdbuf();
    engine::SpriteCatalogue::Register(engine::SpriteCatalogue::Parse(text.str(), "SpriteCatalogue.json"));
    engine::TemplateDocument::RegisterFolder(content / "templates");
    int status = 0;
    for (const game::tools::ScreenDoc& doc : game::tools::DocumentedScreens()) {
        engine::Ref<engine::GameObject> screen = game::tools::BuildScreen(doc.templateName);
        if (!screen) {
            std::fprintf(stderr, "screencontrols: no template \"%s\"\n",
                         std::string(doc.templateName).c_str());
            status = 1;
            continue;
        }
        std::printf("%s\n", game::tools::MarkdownTable(doc, game::tools::ListControls(screen, doc)).c_str());
    }
    return status;
}
