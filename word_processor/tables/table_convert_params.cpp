#include "word_processor/tables/table_convert_params.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

inline constexpr int kTabBetweenColumnsLine = 917;

frmTableConvertParams::frmTableConvertParams(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTableConvertParams"));
  setWindowTitle(QStringLiteral("Table to text conversion"));
  auto *layout = new QVBoxLayout(this);
  chkTabOrNewLine = objectNamed(new QCheckBox(QStringLiteral("Separate columns with a Tab ?"), this), "chkTabOrNewLine");
  chkTabOrNewLine->setChecked(G().settings.number(kTabBetweenColumnsLine) == 1);
  layout->addWidget(chkTabOrNewLine);
  layout->addWidget(new QLabel(QStringLiteral("Otherwise NewLine character is used"), this));
  auto *buttons = new QHBoxLayout;
  cmdAllTables = objectNamed(new QPushButton(QStringLiteral("&All tables to text"), this), "cmdAllTables");
  cmdCurrentTable = objectNamed(new QPushButton(QStringLiteral("&Only the current table"), this), "cmdCurrentTable");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *b : {cmdAllTables, cmdCurrentTable, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(cmdAllTables, &QPushButton::clicked, this, [this] { finish(1); });
  connect(cmdCurrentTable, &QPushButton::clicked, this, [this] { finish(2); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { finish(0); });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmTableConvertParams::finish(int status) {
  G().settings.set(kTabBetweenColumnsLine, chkTabOrNewLine->isChecked() ? 1 : 0);
  SetDialogStatus(status);
  status ? accept() : reject();
}

void frmTableConvertParams::showModal(QWidget *parent) {
  SetDialogStatus(0);
  frmTableConvertParams window(parent);
  runModal(window);
}

void ConvertTablesToText(TextControl &source, QWidget *owner) {
  TextControl *text = &source;
  frmTableConvertParams::showModal(owner);
  const int status = DialogStatus();
  SetDialogStatus(0);
  if (status == 0) return;
  QTextDocument *doc = text->document();
  QList<QTextTable *> tables;
  if (status == 2) {
    if (text->tableAtInputPos() == 0 && text->tableFromSelection() == 0) {
      WarnNotInTableCell();
      return;
    }
    if (QTextTable *t = text->editor()->textCursor().currentTable()) tables.append(t);
  } else {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      if (QTextTable *t = QTextCursor(b).currentTable(); t && !tables.contains(t)) tables.append(t);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool tab = G().settings.number(kTabBetweenColumnsLine) == 1;
  QTextDocument out;
  QTextCursor at(&out);
  for (QTextTable *t : tables) {
    for (int r = 0; r < t->rows(); ++r) {
      // A merged cell is taken once, where it begins.
      QList<QTextTableCell> cells;
      for (int c = 0; c < t->columns(); ++c)
        if (const QTextTableCell cell = t->cellAt(r, c); cell.row() == r && cell.column() == c) cells.append(cell);
      for (qsizetype k = 0; k < cells.size(); ++k) {
        // The whole cell: a cell of this text has no end mark of its own.
        QTextCursor from(doc);
        from.setPosition(cells[k].firstCursorPosition().position());
        from.setPosition(cells[k].lastCursorPosition().position(), QTextCursor::KeepAnchor);
        at.insertFragment(from.selection());
        if (k + 1 < cells.size()) tab ? at.insertText(QStringLiteral("\t")) : at.insertBlock();
      }
      at.insertBlock();
    }
    if (status == 1) {
      if (tab) at.insertBlock();
      at.insertText(QStringLiteral("+ + + + + + + + + + + + + + + +"));
      at.insertBlock();
      at.insertBlock();
    }
  }
  QApplication::restoreOverrideCursor();
  // The viewer takes the table's text as rich text.
  TextControl converted;
  converted.editor()->document()->setHtml(out.toHtml());
  text_viewer::frmShowText::showRichText(converted.rtfSelText(), owner);
}

}  // namespace vh::scribe
