#include "word_processor/lists_and_settings/pdf_preview.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPdfDocument>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>

#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
// The lines of VH_Scribe's settings the window keeps (0: none).
int lineOf(FolioSetting which) {
  switch (which) {
    case FolioSetting::Top: return 984;
    case FolioSetting::Left: return 985;
    case FolioSetting::Width: return 986;
    case FolioSetting::Height: return 987;
    case FolioSetting::FindText: return 1087;
    case FolioSetting::FindMatchCase: return 1088;
    case FolioSetting::FindWholeWord: return 1089;
    case FolioSetting::FindTop: return 1090;
    case FolioSetting::FindLeft: return 1091;
    case FolioSetting::NoteShown: return 1210;
    case FolioSetting::NoteFile: return 1211;
    case FolioSetting::NoteZoom: return 1212;
    case FolioSetting::NoteAutoSave: return 1213;
    case FolioSetting::NoteCustomName: return 1214;
    case FolioSetting::BrowserProgram: return 638;
    case FolioSetting::SidePanel: return 1031;
    case FolioSetting::SplitterX: return 1209;
    case FolioSetting::FindCollect:
    case FolioSetting::NoteSettingsWidth:
    case FolioSetting::Zoom:
    case FolioSetting::PageLayout:
    case FolioSetting::F1TopicalNotes: return 0;
  }
  return 0;
}

class ScribePdfWindowHost : public FolioLensHost {
 public:
  QString setting(FolioSetting which) const override {
    const int line = lineOf(which);
    if (line == 0) return QString();
    const QString text = G().settings.text(line);
    // The program keeps the pane's visibility as "True" or "False".
    if (which == FolioSetting::NoteShown) return text == QLatin1String("True") ? QStringLiteral("1") : QStringLiteral("0");
    return text;
  }
  void setSetting(FolioSetting which, const QString &value) override {
    const int line = lineOf(which);
    if (line == 0) return;
    if (which == FolioSetting::NoteShown) {
      G().settings.set(line, value == QLatin1String("1") ? QStringLiteral("True") : QStringLiteral("False"));
      return;
    }
    bool number = false;
    const qint64 n = value.toLongLong(&number);
    if (number && which != FolioSetting::NoteFile && which != FolioSetting::FindText && which != FolioSetting::BrowserProgram)
      G().settings.set(line, n);
    else
      G().settings.set(line, value);
  }
  QString pickFile(QWidget *owner, const QString &title, const QString &pattern, const QString &proposed, bool save) override {
    return PickFileFromTree(owner, title, pattern, proposed, save);
  }
  QString pickAppendTarget(QWidget *owner) override {
    // The program's open dialog in its append mode.
    Host &h = Host::current();
    h.FileDialogMode = fdmode::Ordinary;
    h.FileDialogSaveMode = fdsave::Append;
    h.FileDialogPattern = QStringLiteral("*.*");
    h.setValue(QStringLiteral("ViewFilePath"), QString());
    h.ChosenFile.clear();
    h.DialogResult = 0;
    {
      frmMyGetFile dialog(owner);
      frmMyGetFile::showModal(dialog);
    }
    h.FileDialogSaveMode = fdsave::Load;
    const QString chosen = h.DialogResult == 1 ? h.ChosenFile : QString();
    h.DialogResult = 0;
    return chosen;
  }
  QString pickNoteFile(QWidget *, const QString &current) override {
    // The program's open dialog choosing one file, or the system's with the
    // standard-dialog setting.
    Host &h = Host::current();
    h.FileDialogMode = fdmode::ListFile;
    h.FileDialogSaveMode = fdsave::Load;
    h.FileDialogPattern = QStringLiteral("*.*");
    h.TargetFolder = QFileInfo(current).absolutePath();
    RunChosenFileDialog();
    const QString chosen = h.DialogResult == 1 ? h.ChosenFile : QString();
    h.FileDialogMode = fdmode::Ordinary;
    h.DialogResult = 0;
    return chosen;
  }
  // The note of a preview is named after the active text, whose PDF it is.
  QString derivedNoteFile(const QString &) const override {
    const DocumentWindowBase *w = ActiveDocument();
    const QString caption = w ? w->windowTitle() : QString();
    if (caption.isEmpty()) return QStringLiteral("PDF_Notes.rtf");
    return derivedPdfNoteFile(caption);
  }
  // A preview's note stays the one of the settings while it is there.
  bool derivesNoteFromPdf() const override { return false; }
  QString folderOfText() const override { return FolderOfActiveText(); }
  void runSmallExplorer(const QString &folder) override { Host::current().runSmallExplorer(folder); }
  bool hasSourceText() const override { return true; }
  void gotoPageInText(int page, int pages) override {
    DocumentWindowBase *w = ActiveDocument();
    if (!w) return;
    QTextEdit *editor = w->TXTextControl1->editor();
    QTextCursor c = editor->textCursor();
    c.setPosition(positionOfPdfPage(w->TXTextControl1, page, pages));
    editor->setTextCursor(c);
    w->TXTextControl1->setFocus();
    // The caret's line stands a quarter of the window's height from its top.
    QScrollBar *bar = editor->verticalScrollBar();
    bar->setValue(bar->value() + editor->cursorRect().top() - editor->viewport()->height() / 4);
  }
  void applyDefaultNoteFont(TextControl &t) override {
    ScribeSettings &s = G().settings;
    if (const QString name = s.text(line::DefaultFontName); !name.isEmpty()) t.setFontName(name);
    if (const qint64 size = s.number(line::DefaultFontSize); size > 0) t.setFontSize(double(size));
    if (s.number(775) == 1) {
      t.setForeColor(0);
      t.setTextBkColor(0xFFFFFF);
      t.setFontBold(0);
      t.setFontItalic(0);
      t.setFontStrikethru(0);
      t.setFontUnderline(0);
      t.setBaseLine(0);
    }
  }
  void optionNotAvailable() override { ShowOptionUnavailable(); }
  void showHelp() override {
    HelpTopic() = QStringLiteral("3.17");
    ShowHelp(1);
    HelpTopic().clear();
  }
  void reportFileError(const QString &path, const QString &reason) override { ReportFileError(path, false, reason, true); }
  void showFileInfo(const QString &path, const QString &todayFormat, QWidget *) override { ShowFileOnlyInfo(path, todayFormat); }
  QString appendSeparator() const override { return G().settings.text(line::TextSnippet1); }
  bool smartQuotes() const override { return G().settings.number(49) == 1; }
};
}  // namespace

void InstallScribePdfWindowHost() {
  static ScribePdfWindowHost host;
  setFolioLensHost(&host);
}

void ShowPdfPreview(const QString &path, int startPage, QWidget *parent, bool modal) {
  if (modal) {
    frm_Folio_Lens window(path, startPage, parent);
    frm_Folio_Lens::showModal(window);
    return;
  }
  auto *window = new frm_Folio_Lens(path, startPage, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

int pdfPageOfPosition(TextControl *control, int position, int pages) {
  if (!control || pages <= 1) return 1;
  QTextDocument *doc = control->editor()->document();
  const double height = doc->documentLayout()->documentSize().height();
  const QTextBlock block = doc->findBlock(position);
  if (height <= 0 || !block.isValid()) return 1;
  const double y = doc->documentLayout()->blockBoundingRect(block).top();
  return std::clamp(int(std::floor(y / height * pages)) + 1, 1, pages);
}

int positionOfPdfPage(TextControl *control, int page, int pages) {
  if (!control || pages <= 1 || page <= 1) return 0;
  QTextDocument *doc = control->editor()->document();
  const double height = doc->documentLayout()->documentSize().height();
  const double y = height * (page - 1) / pages;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    if (doc->documentLayout()->blockBoundingRect(b).top() >= y) return b.position();
  return doc->characterCount() - 1;
}

void PreviewActiveDocumentAsPdf() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  const QString path = QDir(GeneralBackupFolder()).filePath(kBackupInfix + QString::number(w->Tag) + QStringLiteral(".pdf"));
  // The preview shows the pages as the page view lays them out.
  if (w->TXTextControl1->viewMode() != TextControl::PageView) w->TXTextControl1->setViewMode(TextControl::PageView);
  const bool altered = w->TXTextControl1->dataChanged();
  if (!w->TXTextControl1->save(path, 12)) return;  // the control has said why
  w->TXTextControl1->setDataChanged(altered);
  QPdfDocument probe;
  const int pages = probe.load(path) == QPdfDocument::Error::None ? probe.pageCount() : 1;
  probe.close();
  const int page = pdfPageOfPosition(w->TXTextControl1, w->TXTextControl1->editor()->textCursor().position(), pages);
  ShowPdfPreview(path, page, Host::current().mainWindow(), false);
}

}  // namespace vh::scribe
