// The document window's commands of the text array (Alt+F5, Insert
// "Te&xt array") and of the text blocks (Alt+Shift+K).

#include "word_processor/main_window/document_window.h"
#include "word_processor/text_stores/scribe_text_array.h"
#include "word_processor/text_stores/scribe_text_blocks.h"

namespace vh::scribe {

void DocumentWindow::addTextArrayBlockCommands() {
  commands_[QStringLiteral("mnuMacro_TxtArr_Clack")] = [this] { ShowTextArray(window()); };
  commands_[QStringLiteral("ShowTextBlocks")] = [this] { ShowTextBlocks(window()); };
}

}  // namespace vh::scribe
