// The file dialog's text pane: the file under the list's cursor shown in a
// full rich-text control at the right edge, where it can be read, edited,
// searched and saved; its change guard, buttons, keys and width keys.

#include <cerrno>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_dialog.h"

#include <QPointer>

#include "common/core/text_receivers.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

namespace {
constexpr qint64 kPaneLargeFile = 2000000;
constexpr int kPaneLoadStep = 200000;  // characters between two looks at Esc
QString paneBytesText(qint64 n) { return formatNumber(double(n), QStringLiteral("###,###,###")); }
}  // namespace

void frmMyGetFile::buildTextPane() {
  // The pane receives the insertions of the storage area and the clipboard
  // viewer opened from it; a dialog gone leaves nothing to receive.
  QPointer<frmMyGetFile> self(this);
  registerTextReceiver(63, [self] { return TextReceiver{self ? self->TXTextControl1 : nullptr, {}}; });
  auto *layout = new QVBoxLayout(QuickViewFrame);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  auto *caption =
      objectNamed(new QLabel(QStringLiteral(" Ctrl+Shift-1/2 = Enlarge/Reduce box; Ctrl+Shift-F7=Toggle display "),
                             QuickViewFrame),
                  "lblQuickViewCaption");
  caption->setWordWrap(true);
  layout->addWidget(caption);
  TXTextControl1 = new TextControl(QuickViewFrame);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  // The pane's own Alt letters (Alt+F finds) come before the menus'
  // mnemonics ("&File").
  TXTextControl1->editor()->installEventFilter(this);
  auto *buttons = new TextButtonBar(QuickViewFrame);
  buttons->setObjectName(QStringLiteral("TXButtonBar1"));
  buttons->setTextControl(TXTextControl1);
  auto *ruler = new TextRuler(QuickViewFrame);
  ruler->setObjectName(QStringLiteral("TXRuler1"));
  ruler->setTextControl(TXTextControl1);
  auto *status = new TextStatusBar(QuickViewFrame);
  status->setObjectName(QStringLiteral("TXStatusBar1"));
  status->setTextControl(TXTextControl1);
  layout->addWidget(buttons);
  layout->addWidget(ruler);
  auto *textRow = new QHBoxLayout;
  lblLeftMargin2 = objectNamed(new QLabel(QuickViewFrame), "lblLeftMargin2");
  lblLeftMargin2->setFixedWidth(3);
  lblLeftMargin2->setAutoFillBackground(true);
  textRow->addWidget(lblLeftMargin2);
  textRow->addWidget(TXTextControl1, 1);
  layout->addLayout(textRow, 1);
  layout->addWidget(status);
  Picture3 = objectNamed(new QWidget(QuickViewFrame), "Picture3");
  auto *findRow = new QHBoxLayout(Picture3);
  findRow->setContentsMargins(0, 0, 0, 0);
  cmdTXFindString = objectNamed(new QLineEdit(fd::textSetting("TextPaneFindText"), Picture3), "cmdTXFindString");
  auto paneButton = [this](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), Picture3), name);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  };
  cmdTXFind = paneButton("cmdTXFind", "Find", "Find text in box  ( Alt-F )");
  cmdTXSaveAs = paneButton("cmdTXSaveAs", "Save", "Save text to disk  ( Ctrl-S )");
  cmdTXCumClip = paneButton("cmdTXCumClip", "Clip", "Cumulative clipboard  ( Ctrl-Y )");
  cmdTXViewAndPaste = paneButton("cmdTXViewAndPaste", "Paste", "View and paste clipboard  ( Ctrl-Alt-V )");
  findRow->addWidget(cmdTXFindString, 1);
  for (QPushButton *b : {cmdTXFind, cmdTXSaveAs, cmdTXCumClip, cmdTXViewAndPaste}) findRow->addWidget(b);
  layout->addWidget(Picture3);
  connect(cmdTXFind, &QPushButton::clicked, this, &frmMyGetFile::TextPaneFind);
  connect(cmdTXSaveAs, &QPushButton::clicked, this, &frmMyGetFile::TextPaneSaveAs);
  connect(cmdTXCumClip, &QPushButton::clicked, this, &frmMyGetFile::TextPaneCumClip);
  connect(cmdTXViewAndPaste, &QPushButton::clicked, this, &frmMyGetFile::TextPaneViewAndPaste);
  connect(TXTextControl1, &TextControl::KeyDown, this, [this](int &code, int &shiftState) {
    if (const FileDialogForm *form = fileDialogForm(); form && form->paneKeyPress && form->paneKeyPress(*this, code, shiftState)) {
      code = 0;
      return;
    }
    const PaneKeyAction a = paneKeyCommand(KeyCode{code, shiftState});
    if (a.command == PaneCommand::None) return;
    TextControl &t = *TXTextControl1;
    Host &h = Host::current();
    switch (a.command) {
      case PaneCommand::CycleFocus: CycleFocus(); break;
      case PaneCommand::ToggleSpecListFocus: ToggleSpecListFocus(); break;
      case PaneCommand::Nothing: break;
      case PaneCommand::Wider:
      case PaneCommand::Narrower:
        ChangePaneWidth(a.command == PaneCommand::Wider ? 1 : -1);
        // The text has no use of its own for these keys, but left to it a
        // digit with Alt is typed into it.
        code = 0;
        return;
      case PaneCommand::CustomPrograms: h.showCustomPrograms(); break;
      case PaneCommand::Unavailable: RunUnavailableProgram(); break;
      case PaneCommand::Find: TextPaneFind(); break;
      case PaneCommand::CumClip: TextPaneCumClip(); break;
      case PaneCommand::Copy: t.setFocus(); t.copy(); break;
      case PaneCommand::Cut: t.setFocus(); t.cut(); break;
      case PaneCommand::Paste: t.setFocus(); t.paste(); break;
      case PaneCommand::ViewAndPaste: TextPaneViewAndPaste(); break;
      case PaneCommand::SaveAs: TextPaneSaveAs(); break;
      case PaneCommand::SelectAll:
        t.setSelStart(0);
        t.setSelLength(t.textLength());
        break;
      case PaneCommand::DeleteSelection: t.setFocus(); t.setSelText(QString()); break;
      case PaneCommand::ParagraphDialog: ParagraphDialog::run(t, this); break;
      case PaneCommand::ControlChars: t.setControlChars(!t.controlChars()); break;
      case PaneCommand::BulletsDialog: BulletsNumberingDialog::run(t, this); break;
      case PaneCommand::FindDialog:
      case PaneCommand::ReplaceDialog: FindReplaceDialog::run(t, this); break;
      case PaneCommand::SymbolsDialog: SymbolDialog::run(t, this); break;
      case PaneCommand::CtrlShiftReturn:
        t.setSelText(QStringLiteral("\r\n") + fd::textSetting("CtrlShiftReturnText") + QStringLiteral("\r\n"));
        break;
      case PaneCommand::FontDialog: FontDialog::run(t, this); break;
      case PaneCommand::WebList: h.showWebsiteList(); break;
      case PaneCommand::PageSetup: PageSetupDialog::run(t, this); break;
      case PaneCommand::TableAttributes:
        if (t.tableAtInputPos() != 0)
          TableFormatDialog::run(t, this);
        else
          WarnNotInTableCell();
        break;
      case PaneCommand::ToggleView: ToggleTextPaneViewMode(); break;
      case PaneCommand::Bold: t.setFontBold(t.fontBold() == 1 ? 0 : 1); break;
      case PaneCommand::Underline: t.setFontUnderline(t.fontUnderline() == 1 ? 0 : 1); break;
      case PaneCommand::Italic: t.setFontItalic(t.fontItalic() == 1 ? 0 : 1); break;
      case PaneCommand::Strike: t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1); break;
      case PaneCommand::ToggleDesktop: ToggleDesktop(); break;
      case PaneCommand::ExploreFolder: ExploreFolder(txtFullPath->text(), this); break;
      case PaneCommand::Webmail: OpenWebmail(); break;
      case PaneCommand::AltBProgram: RunSuiteProgram(fd::textSetting("AltBProgramPath")); break;
      case PaneCommand::Clock: h.showClock(); break;
      case PaneCommand::None: break;
    }
    if (a.consumed) code = 0;
  });
}

bool frmMyGetFile::paneAltered() const { return TXTextControl1 && TXTextControl1->dataChanged(); }

namespace {
QString paneFileNamed(const QString &path) {
  const FileDialogForm *form = fileDialogForm();
  return form && form->paneNamesFullPath ? path : path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
}  // namespace

int frmMyGetFile::TextBoxChange(const QString &file) {
  return msgBox(joinLines({QStringLiteral("Text in box was changed."), QString(),
                           QLatin1Char('"') + paneFileNamed(file) + QLatin1Char('"'),
                           QString(), QStringLiteral("To save to disk choose \"YES\".")}),
                mb::YesNo | mb::Exclamation);
}

bool frmMyGetFile::paneMayClose() {
  if (!paneAltered()) return true;
  if (TextBoxChange(paneFile_) != mb::Yes) {
    TXTextControl1->setDataChanged(false);
    return true;
  }
  TextPaneSaveAs();
  // A save the user broke off keeps the window, and the text, open.
  return !paneAltered();
}

void frmMyGetFile::ShowPaneNotice(const QString &text, const QString &path) {
  TextControl &t = *TXTextControl1;
  paneReadWhole_ = false;
  paneLoading_ = true;
  t.setVisible(true);
  t.setText(QStringLiteral("\r\n\r\n") + text + QStringLiteral("\r\n\r\n") + paneFileNamed(path));
  // A text put in takes the control's plain format, so the notice's font
  // goes on the text once it stands there.
  t.setSelStart(0);
  t.setSelLength(t.textLength());
  t.setFontName(QStringLiteral("Cambria"));
  t.setFontSize(12);
  t.setFontBold(0);
  t.setFontItalic(0);
  t.setSelLength(0);
  t.setDataChanged(false);
  paneLoading_ = false;
}

void frmMyGetFile::ShowCurrentTextFile() {
  if (paneLoading_ || firstActivationPending_ || fd::intSetting("TextPaneShown") != 1 || listModel->rowCount() == 0) return;
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid()) return;
  const QString name = listModel->row(current.row()).name;
  if (name.isEmpty()) return;
  if (paneAltered()) {
    if (TextBoxChange(paneFile_) == mb::Yes) {
      TextPaneSaveAs();
      return;
    }
    TXTextControl1->setDataChanged(false);
  }
  paneFile_ = EnsureTrailingBackslash(txtFullPath->text()) + name;
  const int format = TextFormatFromExtension(paneFile_, 1);
  TextControl &t = *TXTextControl1;
  [&] {
    const FileDialogForm *form = fileDialogForm();
    if (!viewableAsText(format) || (form && form->paneShows && !form->paneShows(paneFile_))) {
      ShowPaneNotice(QStringLiteral("Not a text file:"), paneFile_);
      return;
    }
    const qint64 length = QFileInfo(paneFile_).size();
    if (length > kPaneLargeFile) {
      const QString question = QStringLiteral("This text file is over 2MB in size.  [  ") + paneBytesText(length) +
                               QStringLiteral(" bytes  ]\r\n\r\n\"") + name + QStringLiteral("\"\r\n\r\nShould it be loaded for viewing?");
      if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
        ShowPaneNotice(QStringLiteral("Very large text file  [  ") + paneBytesText(length) + QStringLiteral(" bytes  ]"),
                       paneFile_);
        return;
      }
    }
    // A program or picture named like a text would fill the pane with
    // noise and could not be saved back as it was.
    if (formatReadsOwnBytes(format) && fileTextKind(paneFile_) == TextFileKind::Binary) {
      ShowPaneNotice(QStringLiteral("Not a text file:"), paneFile_);
      return;
    }
    QString error;
    const QMetaObject::Connection told =
        connect(&t, &TextControl::Error, this, [&error](int, const QString &description) { error = description; });
    paneLoading_ = true;
    paneStopped_ = false;
    bool loaded = false;
    bool plainWhole = false;
    if (format == textformat::Plain) {
      // A plain text goes in step by step, so that a long one (a single
      // line of millions of characters) keeps the window answering and
      // Esc stops it.
      // A listed file may have become a pipe or a device since the folder
      // was read: the reader refuses them instead of waiting for ever.
      QByteArray bytes;
      if (const ListFileStatus read = readListFileBytes(paneFile_, &bytes, &error); read != ListFileStatus::Ok) {
        if (read == ListFileStatus::Missing) error = qt_error_string(ENOENT);
      } else {
        const DecodedText decoded = decodePlainText(bytes);
        // What is shown of a file with a zero byte past the first bytes
        // looked at, or of stray control characters, is not the file: it
        // may be read, never written back over it.
        plainWhole = plainTextWritesBackAsRead(bytes, decoded);
        loaded = t.loadPlainTextInSteps(decoded.text, decoded.encoding, kPaneLoadStep, [this](qint64, qint64) {
          QCoreApplication::processEvents();
          return !paneStopped_;
        });
        if (!loaded && paneStopped_) error = QStringLiteral("Stopped with Esc.");
      }
    } else {
      loaded = t.load(paneFile_, format);
    }
    paneLoading_ = false;
    disconnect(told);
    if (!loaded) {
      // The pane says why instead of keeping the last file's text under
      // this file's name.
      ShowPaneNotice(QStringLiteral("Cannot load this file:\r\n") + (error.isEmpty() ? QStringLiteral("(unknown)") : error),
                     paneFile_);
      return;
    }
    // Measured before the view mode changes anything in the document.  A
    // plain text keeps its characters and its encoding; only its line ends
    // come back as the suite writes them (CR LF), which loses nothing.
    paneReadWhole_ = format == textformat::Plain ? plainWhole : writesBackAsRead(t, paneFile_, format);
    const FileDialogForm *paneForm = fileDialogForm();
    const bool page = fd::intSetting("TextPaneViewMode") == (paneForm ? paneForm->pageViewSetting : 2);
    t.setViewMode(page ? 2 : 0);
    paintPaneMargin(page);
  }();
  t.setDataChanged(false);
  // The pane settles without the focus and without the user's keys: a key
  // typed while it fills is the list's (a Down moves on, a Delete asks),
  // never an unseen edit of the text just shown.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (t.dataChanged()) t.setDataChanged(false);
  ListView1->setFocus();
}

void frmMyGetFile::ToggleTextPane() {
  if (listing_) return;
  if (fd::intSetting("TextPaneShown") == 1) {
    if (paneAltered()) {
      if (TextBoxChange(paneFile_) == mb::Yes) {
        TextPaneSaveAs();
        return;
      }
      TXTextControl1->setDataChanged(false);
    }
    fd::setSetting("TextPaneShown", 0);
    QuickViewFrame->hide();
  } else {
    fd::setSetting("TextPaneShown", 1);
    QuickViewFrame->show();
  }
  Form_Resize();
  if (fd::intSetting("TextPaneShown") != 1) return;
  QCoreApplication::processEvents();
  const QModelIndex current = ListView1->currentIndex();
  if (current.isValid()) txtFileName->setText(listModel->row(current.row()).name);
  ShowCurrentTextFile();
}

void frmMyGetFile::ChangePaneWidth(int step) {
  if (fd::intSetting("TextPaneShown") != 1) return;
  const int factor = fd::paneWidthFactor();
  if (step > 0 && factor < 48) fd::setSetting("TextPaneWidthFactor", factor + 1);
  if (step < 0 && factor > 1) fd::setSetting("TextPaneWidthFactor", factor - 1);
  Form_Resize();
}

void frmMyGetFile::TextPaneSaveAs() {
  const QString kept = QDir::currentPath();
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickerPattern"), QStringLiteral("*.*"));
  h.setValue(QStringLiteral("PickerTitle"), QStringLiteral("Save text to disk"));
  h.setValue(QStringLiteral("PickerPath"), QString());
  QString path;
  if (!IsFormLoaded(QStringLiteral("frmGetFileFromTree"))) {
    h.setValue(QStringLiteral("PickerSaveMode"), 1);
    h.DialogResult = 0;
    frmGetFileFromTree::showModal(this);
    h.setValue(QStringLiteral("PickerSaveMode"), 0);
    path = h.DialogResult == 1 ? h.value(QStringLiteral("PickerPath")).toString() : QString();
    h.DialogResult = 0;
  } else {
    QString start;
    path = ShowWindowsFileDialog(QStringLiteral("*.*"), QStringLiteral("Save text to disk"), QString(), start, 1).file;
  }
  QDir::setCurrent(kept);
  if (path.isEmpty()) return;
  // The pane's file is written over only with a text that reads back as
  // the file was: what the pane dropped in reading (a page's scripts, a
  // notice in place of a picture) would be lost for good.
  if (!paneReadWhole_ && WritesOverLoadedFile(path, paneFile_)) {
    msgBox(NotReadWholeText(path), mb::OkOnly | mb::Exclamation);
    return;
  }
  const int format = TextFormatFromExtension(path, 0);
  PrepareTextControlSave(*TXTextControl1, format);
  QString error;
  const QMetaObject::Connection told =
      connect(TXTextControl1, &TextControl::Error, this, [&error](int, const QString &description) { error = description; });
  const bool saved = TXTextControl1->save(path, format);
  disconnect(told);
  if (!saved) {
    // The text stays altered: it is not on disk.
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  TXTextControl1->setDataChanged(false);
  if (QFileInfo(path).absolutePath() == QFileInfo(folder_).absoluteFilePath()) {
    // Read again for a new file, the list stays on the row the user is on;
    // a command that asked for this save on its way reselects its own row.
    const int kept = rememberedItem_;
    rememberSelectedRow();
    RefreshFileList();
    rememberedItem_ = kept;
  }
}

void frmMyGetFile::TextPaneFind() {
  const QString text = cmdTXFindString->text();
  TXTextControl1->setFocus();
  TXTextControl1->find(text);
  fd::setSetting("TextPaneFindText", text);
}

void frmMyGetFile::TextPaneCumClip() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("CumClipIncomingText"),
             TXTextControl1->selLength() > 0 ? QString::fromLatin1(TXTextControl1->rtfSelText()) : QString());
  const FileDialogForm *form = fileDialogForm();
  if (form && form->paneClipsRichText) {
    // Empty without a selection: the cumulative clipboard then deposits nothing.
    h.setValue(QStringLiteral("ClipDepositText"), TXTextControl1->selLength() > 0
                                                      ? QString::fromUtf8(TXTextControl1->rtfSelText())
                                                      : QString());
    h.setValue(QStringLiteral("ClipDepositKind"), 2);
  } else {
    h.setValue(QStringLiteral("ClipDepositText"), TXTextControl1->selText());
    h.setValue(QStringLiteral("ClipDepositKind"), 0);
  }
  h.setValue(QStringLiteral("CumClipCallerCode"), 63);
  // The storage area inserts back into this pane.
  h.setValue(QStringLiteral("ClipInsertTarget"), 63);
  h.showStorageArea();
  TXTextControl1->setFocus();
}

void frmMyGetFile::TextPaneViewAndPaste() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ClipboardPasteTarget"), -9);
  // The clipboard viewer retrieves into this pane.
  h.setValue(QStringLiteral("ViewerHostMode"), -9);
  h.showClipboardViewer();
  h.setValue(QStringLiteral("ViewerHostMode"), 0);
}

void frmMyGetFile::paintPaneMargin(bool pageView) {
  QPalette p = lblLeftMargin2->palette();
  p.setColor(QPalette::Window, pageView ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
  lblLeftMargin2->setPalette(p);
}

void frmMyGetFile::ToggleTextPaneViewMode() {
  const bool toPage = TXTextControl1->viewMode() != 2;
  TXTextControl1->setViewMode(toPage ? 2 : 0);
  paintPaneMargin(toPage);
  const FileDialogForm *form = fileDialogForm();
  fd::setSetting("TextPaneViewMode", toPage ? (form ? form->pageViewSetting : 2) : 0);
}

}  // namespace vh
