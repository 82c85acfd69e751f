// The structure window's outputs and its commands on ticked sections.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "common/platform/documents/text_document_io.h"
#include "word_processor/structure/structure_outputs.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {

QString askFileToSave(const QString &title, const QString &pattern, const QString &proposed) {
  Host &h = Host::current();
  const QString folder = QDir::currentPath();
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = 1;
  // The file dialog lists by patterns alone: a filter "Caption|*.x" given
  // whole matches no file, and the folder looks empty.
  const QStringList parts = pattern.split(QLatin1Char('|'));
  QStringList patterns;
  for (qsizetype i = parts.size() > 1 ? 1 : 0; i < parts.size(); i += 2) patterns << parts[i].trimmed();
  h.FileDialogPattern = patterns.join(QLatin1Char(';'));
  h.setValue(QStringLiteral("FileDialogTitle"), title);
  h.setValue(QStringLiteral("FileDialogSaveName"), proposed);
  h.ChosenFile.clear();
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  QString chosen;
  if (h.DialogResult != 0) chosen = h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  QDir::setCurrent(folder);
  return chosen;
}

QString &frmDocStruct::rememberedTreeFile() {
  static QString name;
  return name;
}

QList<TreeRow> frmDocStruct::treeRows() const {
  return outline.rows();
}

void frmDocStruct::WriteTreeText(bool toWindow) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  treeEntries->hide();
  for (QTreeWidgetItem *n : nodes_) n->setExpanded(true);
  treeEntries->show();
  const QString tree = treeMarkupText(treeRows());
  QApplication::restoreOverrideCursor();
  if (toWindow) {
    BuildTreeInfo();
    Host &h = Host::current();
    h.DialogResult = 555;
    h.setValue(QStringLiteral("ShowTextMarkup"), QString(treeInfoText() + tree));
    text_viewer::frmShowText::showModal(this);
    h.setValue(QStringLiteral("ShowTextMarkup"), QString());
    h.DialogResult = 0;
    return;
  }
  QApplication::clipboard()->setText(tree);
  ShowClipboardContents();
}

void frmDocStruct::BuildTreePdfText() {
  if (!TXTextControl1) {
    TXTextControl1 = new TextControl(this);
    TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
    TXTextControl1->hide();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TextControl *t = TXTextControl1;
  const QString text = treePdfText(treeRows());
  t->setText(text);
  // The arrows in light grey, fourteen tab stops a centimetre apart.
  const QString arrow = QStringLiteral("\u2013>");
  const QString plain = t->text();
  for (qsizetype at = plain.indexOf(arrow); at >= 0; at = plain.indexOf(arrow, at + arrow.size())) {
    t->setSelStart(int(at));
    t->setSelLength(int(arrow.size()));
    t->setForeColor(0xE0E0E0);
  }
  t->selectAll();
  QList<int> tabs;
  for (int n = 1; n <= 14; ++n) tabs << n * 567;
  t->setTabPos(tabs);
  t->setSelStart(0);
  QApplication::restoreOverrideCursor();
}

QString frmDocStruct::treePdfPath() const {
  return QDir(GeneralBackupFolder()).filePath(QStringLiteral("_VH_Scribe_BackUp__(ToC).pdf"));
}

void frmDocStruct::ShowTreeAsPdf() {
  const QString path = treePdfPath();
  const int view = TXTextControl1->viewMode();
  if (view != 2) TXTextControl1->setViewMode(2);
  const bool saved = TXTextControl1->save(path, textformat::Pdf);
  if (view != 2) TXTextControl1->setViewMode(view);
  if (!saved) {
    ReportFileError(path, false, QString(), true);
    return;
  }
  ShowPdfPreview(path, 1, this, true);
  TXTextControl1->setFocus();
}

void frmDocStruct::SaveTreeToFile() {
  if (nodes_.isEmpty()) return;
  const QString chosen = askFileToSave(QStringLiteral("Save tree structure to disk"), QStringLiteral("All files|*.*"),
                                       rememberedTreeFile());
  // Nothing is written to a file the user did not choose.
  if (chosen.isEmpty()) return;
  rememberedTreeFile() = chosen;
  // A text open in a document window stays what it is on the disk: the
  // window's next save would replace the tree, or the tree the text.
  if (IsFileAlreadyLoaded(chosen)) return;
  WriteTreeFile(chosen);
}

bool frmDocStruct::WriteTreeFile(const QString &path) {
  QString error;
  if (writeWholeFile(path, encodeFileLine(treeFileText(treeRows())), &error)) return true;
  ReportFileError(path, false, error, true);
  return false;
}

void frmDocStruct::SumPageReferences(bool withMessage) {
  const double total = sumPageReferences(treeRows());
  if (total != 0) {
    if (txtPageTotal)
      txtPageTotal->setText((total < 0 ? QString() : QStringLiteral(" ")) + QString::number(qint64(total)) +
                            QStringLiteral(" pages"));
    return;
  }
  if (withMessage)
    msgBox(QStringLiteral("No entry has a page number reference.\r\n\r\nType \"page:\" plus a number at the end of an entry\t"),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmDocStruct::ShowBranchSize() {
  frmVeryShortText::showModal(branchSizeText(treeRows(), nodeNumber(treeEntries->currentItem())), this);
}

bool frmDocStruct::sectionCommandAllowed() {
  if (source_ && origin_ == 0 && G().settings.number(531) == 1) return true;
  msgBox(QStringLiteral("Option only available from main editing level\r\nand with check boxes displayed."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  return false;
}

bool frmDocStruct::sourceAsScanned() {
  if (source_ && source_->text() == structureState().StructureText) return true;
  // The positions describe the text as it was: the tree is built again.
  structureState().StructureText = source_ ? source_->text() : QString();
  Refresh();
  msgBox(QStringLiteral("The text has changed since the tree was built.\r\n\r\n"
                        "The tree shows its headings again: please tick them once more."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  return false;
}

QList<int> frmDocStruct::tickedNodes() const {
  QList<int> out;
  for (int i = 0; i < nodes_.size(); ++i)
    if (nodes_[i]->checkState(0) == Qt::Checked) out << i;
  return out;
}

void frmDocStruct::CopyTreeLabels() {
  const int answer = msgBox(QStringLiteral("Only copy checked items?\r\n\r\n( \"NO\" = all will be copied. )"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel || !sectionCommandAllowed()) return;
  QString text;
  for (QTreeWidgetItem *n : nodes_)
    if (answer == mb::No || n->checkState(0) == Qt::Checked) text += n->text(0) + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(text);
  ShowClipboardContents();
}

namespace {
QList<int> markerPositionsOf(const QStringList &treePosition) {
  QList<int> out;
  for (const QString &p : treePosition) out << p.toInt();
  return out;
}
}  // namespace

QList<int> frmDocStruct::controlMarkerPositions() const {
  QList<int> out;
  for (const QString &p : treePosition) out << controlPosition(p.toInt() - 1) + 1;
  return out;
}

void frmDocStruct::PlainCopySections() {
  if (!sectionCommandAllowed() || !sourceAsScanned()) return;
  const QString &text = structureState().StructureText;
  const QList<int> positions = markerPositionsOf(treePosition);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString out;
  for (int i : tickedNodes()) {
    const TreeSection s = treeSection(positions, i, int(text.size()));
    out += text.mid(s.start, s.length) + QStringLiteral("\r\n# --- # --- # --- # --- # --- #\r\n");
  }
  QApplication::restoreOverrideCursor();
  QApplication::clipboard()->setText(out);
  ShowClipboardContents();
}

void frmDocStruct::RtfCopySections() {
  if (!sectionCommandAllowed() || !sourceAsScanned()) return;
  const QList<int> positions = controlMarkerPositions();
  const int start = source_->selStart(), length = source_->selLength();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QList<QByteArray> pieces;
  for (int i : tickedNodes()) {
    const TreeSection s = treeSection(positions, i, source_->textLength());
    source_->setSelStart(s.start);
    source_->setSelLength(s.length);
    pieces << source_->rtfSelText();
  }
  source_->setSelStart(start);
  source_->setSelLength(length);
  QApplication::restoreOverrideCursor();
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowMode"), -1);
  h.setValue(QStringLiteral("TextWindowFile"), QString());
  frm_RTF_HTM::showModalFilled(
      [&pieces](frm_RTF_HTM &w) {
        w.ThisTextCtrl->setText(QString());
        for (const QByteArray &rtf : pieces) {
          w.ThisTextCtrl->setRtfSelText(rtf);
          w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
        }
      },
      this);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
}

void frmDocStruct::DeleteSectionsInText() {
  if (!sectionCommandAllowed()) return;
  const QList<int> ticked = tickedNodes();
  if (ticked.isEmpty()) return WarnNoItemsSelected();
  if (msgBox(QStringLiteral("Delete  %1 sections in current text?\r\n").arg(ticked.size()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  if (!sourceAsScanned()) return;
  const QList<int> positions = controlMarkerPositions();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // From the last, so the earlier sections keep their places; one undo
  // brings them all back.
  UndoStepRun undo(*source_);
  for (qsizetype k = ticked.size() - 1; k >= 0; --k)
    undo.edit([&] {
      const TreeSection s = treeSection(positions, ticked[k], source_->textLength());
      source_->setSelStart(s.start);
      source_->setSelLength(s.length);
      source_->setSelText(QString());
    });
  QApplication::restoreOverrideCursor();
  MarkActiveTextAltered();
  structureState().StructureText = source_->text();
  Refresh();
}

}  // namespace vh::scribe
