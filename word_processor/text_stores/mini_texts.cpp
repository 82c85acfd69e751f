#include "word_processor/text_stores/mini_texts.h"

namespace vh::scribe {

MiniTextsForm ScribeMiniTextsForm() {
  MiniTextsForm form;
  form.insertSelectedPart = true;
  form.keepWholeBoxSelected = true;
  form.replaceDocumentSelection = true;
  form.windowStyle = true;
  return form;
}

void ShowScribeMiniTexts(QWidget *parent, bool modal) {
  if (modal) frmFormattedStrings::showModal(QStringLiteral("VH_Scribe"), ScribeMiniTextsForm(), parent);
  else frmFormattedStrings::showModeless(QStringLiteral("VH_Scribe"), ScribeMiniTextsForm(), parent);
}

}  // namespace vh::scribe
