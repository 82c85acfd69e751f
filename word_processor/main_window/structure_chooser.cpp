#include "word_processor/main_window/structure_chooser.h"

#include <QCheckBox>

namespace vh::scribe {

namespace {
constexpr int kChooserLine = 1066;
constexpr int kCaptionColumn = 156;
}  // namespace

const QStringList &structureOperationCaptions() {
  static const QStringList captions = {
      QStringLiteral("Tree structure"),      QStringLiteral("Outline of text"),     QStringLiteral("Enter tree marker"),
      QStringLiteral("Manage sections"),     QStringLiteral("Words in sections"),   QStringLiteral("Total word list"),
      QStringLiteral("Word statistics"),     QStringLiteral("Lines from text"),     QStringLiteral("Gather keywords"),
      QStringLiteral("Keyword marker"),      QStringLiteral("Collect text blocks"), QStringLiteral("Mark text block"),
      QStringLiteral("Text database"),       QStringLiteral("Show help"),           QStringLiteral("Close window"),
  };
  return captions;
}

frmStructureOpSelect::frmStructureOpSelect(QWidget *parent)
    : OperationChooser(QStringLiteral("frmStructureOpSelect"), QStringLiteral("Structure operations"),
                       structureOperationCaptions(), kCaptionColumn,
                       QStringLiteral("Ctrl-F7 = &Select structure operation"), kChooserLine, 1, parent) {
  chkStructureOpSelect = chkSwitch;
  chkStructureOpSelect->setObjectName(QStringLiteral("chkStructureOpSelect"));
}

void frmStructureOpSelect::showModal(QWidget *parent) {
  frmStructureOpSelect window(parent);
  runModal(window);
}

}  // namespace vh::scribe
