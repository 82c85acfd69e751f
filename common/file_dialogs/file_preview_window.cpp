#include "common/file_dialogs/file_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_endings.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

namespace {

struct NoticeKind {
  const char *kind;
  std::initializer_list<const char *> endings;
};

const NoticeKind kNoticeKinds[] = {
    {"Image file:", {".JPG", ".JPEG", ".BMP", ".GIF", ".TIF", ".PNG", ".ICO"}},
    {"Microsoft Excel file:", {".XLS", ".XLSX"}},
    {"Microsoft Powerpoint file:", {".PPT", ".PPTX"}},
    {"Microsoft Publisher file:", {".PUB"}},
    {"Microsoft Access file:", {".MDB", ".ACCDB"}},
    {"PDF file:", {".PDF"}},
    {"Program:", {".EXE", ".COM"}},
    {"Database:", {".DBF"}},
    {"Video file:", {".MPG", ".MPEG", ".MP4", ".AVI", ".WMV"}},
    {"Audio file:", {".MP3", ".WAV"}},
};

const QString kSettingsPrefix = QStringLiteral("FilePreview");
// The search string outlives the window, for the program's run.
QString &heldFindString() {
  static QString text;
  return text;
}

}  // namespace

QString previewNoticeKind(const QString &name) {
  for (const NoticeKind &k : kNoticeKinds)
    if (endsWithAnyOf(name, k.endings)) return QLatin1String(k.kind);
  return QString();
}

QString previewNoticeText(const QString &kind, const QString &path) {
  return QStringLiteral("\r\n\r\n") + kind + QStringLiteral("\r\n\r\n") + path;
}

bool looksBinary(const QByteArray &head) {
  if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) return false;
  return head.contains('\0');
}

QString previewCaption(const QString &path, int position, int count) {
  return path + QStringLiteral("  [ ") + QString::number(position + 1) + QStringLiteral(" of ") +
         QString::number(count) + QStringLiteral(" files ]");
}

frmFilePreview::frmFilePreview(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFilePreview"));
  setSizeGripEnabled(true);
  Host &h = Host::current();
  folder_ = h.value(QStringLiteral("PreviewFolder")).toString();
  canLoad_ = h.value(QStringLiteral("PreviewCanLoad"), true).toBool();
  textToolForm_ = h.value(QStringLiteral("PreviewTextToolForm"), 0).toInt() == 1;

  auto *outer = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  auto add = [this](QMenu *menu, QAction *&action, const char *name, const QString &caption, QKeySequence key,
                    auto run) {
    action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  add(file, mnuEdit, "mnuEdit", QStringLiteral("&Load and edit file"), QKeySequence(Qt::Key_F12),
      [this] { LoadAndEdit(); });
  add(file, mnuSave, "mnuSave", QStringLiteral("&Save file"), QKeySequence(Qt::CTRL | Qt::Key_S),
      [this] { SavePreviewFile(); });
  add(file, mnuSaveAs, "mnuSaveAs", QStringLiteral("S&ave as ..."), QKeySequence(Qt::Key_F9), [this] { SaveAs(); });
  file->addSeparator();
  add(file, mnuExit, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  QMenu *search = bar->addMenu(textToolForm_ ? QStringLiteral("&Edit") : QStringLiteral("&Search"));
  add(search, mnuFind, "mnuFind", QStringLiteral("&Find string in current text"), QKeySequence(Qt::CTRL | Qt::Key_F),
      [this] { FindInText(0); });
  add(search, mnuReplAce, "mnuReplAce", QStringLiteral("&Replace strings in text"),
      QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        if (TXTextControl1->isVisible()) FindReplaceDialog::run(*TXTextControl1, this);
      });
  add(search, mnuSearchInList, "mnuSearchInList", QStringLiteral("&Search in list of files"), QKeySequence(),
      [this] { SearchInListOfFiles(); });
  QMenu *window = textToolForm_ ? search : bar->addMenu(QStringLiteral("&Window"));
  add(window, mnuCentreScreen, "mnuCentreScreen", QStringLiteral("&Centre screen"),
      QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { CentreScreen(); });
  add(window, mnuSettings, "mnuSettings", QStringLiteral("S&ettings"), QKeySequence(Qt::Key_F3),
      [] { Host::current().showUserSettings(); });

  auto *buttons = new QHBoxLayout;
  auto button = [this, buttons](QPushButton *&b, const char *name, const QString &caption, const QString &tip,
                                auto run) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    buttons->addWidget(b);
  };
  button(cmdEdit, "cmdEdit", QStringLiteral("Edit"), QStringLiteral("Load file and edit it"),
         [this] { LoadAndEdit(); });
  button(cmdSave, "cmdSave", QStringLiteral("Save"), QStringLiteral("Save current file"),
         [this] { SavePreviewFile(); });
  button(cmdSaveAs, "cmdSaveAs", QStringLiteral("Save as"), QStringLiteral("Save file as ..."), [this] { SaveAs(); });
  button(cmdFind, "cmdFind", QStringLiteral("Find"), QStringLiteral("Find string in currently displayed text"),
         [this] { FindInText(0); });
  button(cmdBack, "cmdBack", QStringLiteral("<"), QStringLiteral("Move uip a file (Ctrl-PageUp)"),
         [this] { MoveBy(-1); });
  button(cmdForward, "cmdForward", QStringLiteral(">"), QStringLiteral("Move forward a file (Ctrl-PageDown)"),
         [this] { MoveBy(1); });
  button(cmdCentreOnScreen, "cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre window on screen"),
         [this] { CentreScreen(); });
  buttons->addStretch(1);
  button(cmdExit, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit"), [this] { close(); });
  outer->addLayout(buttons);

  lblFileName = objectNamed(new QLabel(this), "lblFileName");
  lblFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
  outer->addWidget(lblFileName);

  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  imgSplitV->setHandleWidth(3);
  auto *left = new QWidget(imgSplitV);
  auto *leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto *findRow = new QHBoxLayout;
  txtFindThisString = objectNamed(new QLineEdit(left), "txtFindThisString");
  findRow->addWidget(txtFindThisString, 1);
  cmdFindInList = objectNamed(new QPushButton(QStringLiteral("Find"), left), "cmdFindInList");
  cmdFindInList->setToolTip(QStringLiteral("Find string in list of files"));
  cmdFindInList->setAutoDefault(false);
  connect(cmdFindInList, &QPushButton::clicked, this, [this] { FindInList(); });
  findRow->addWidget(cmdFindInList);
  leftLayout->addLayout(findRow);
  List1 = objectNamed(new QListWidget(left), "List1");
  leftLayout->addWidget(List1, 1);
  Label1 = objectNamed(new QLabel(left), "Label1");
  leftLayout->addWidget(Label1);

  auto *right = new QWidget(imgSplitV);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  TXTextControl1 = objectNamed(new TextControl(right), "TXTextControl1");
  auto *bb = objectNamed(new TextButtonBar(right), "TXButtonBar1");
  bb->setTextControl(TXTextControl1);
  auto *ruler = objectNamed(new TextRuler(right), "TXRuler1");
  ruler->setTextControl(TXTextControl1);
  auto *status = objectNamed(new TextStatusBar(right), "TXStatusBar1");
  status->setTextControl(TXTextControl1);
  rightLayout->addWidget(bb);
  rightLayout->addWidget(ruler);
  rightLayout->addWidget(TXTextControl1, 1);
  rightLayout->addWidget(status);
  outer->addWidget(imgSplitV, 1);
  imgSplitV->setStretchFactor(1, 1);
  connect(imgSplitV, &QSplitter::splitterMoved, this,
          [](int pos, int) { Host::current().setSetting(kSettingsPrefix + QStringLiteral(".Splitter"), pos); });
  // The control's own change signal: a load gives it a new document.
  connect(TXTextControl1, &TextControl::Change, this, [this] {
    if (fromFile_) altered_ = true;
  });

  for (const QString &name : h.value(QStringLiteral("PreviewEntries")).toStringList()) List1->addItem(name);
  List1->installEventFilter(this);
  TXTextControl1->editor()->installEventFilter(this);
  txtFindThisString->installEventFilter(this);
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (firstActivation_ || row == shownRow_ || row < 0) return;
    if (shownRow_ >= 0 && CheckFileForChanges() == 0) {
      const QSignalBlocker block(List1);
      List1->setCurrentRow(shownRow_);
      // A click selects the row it pressed after this returns: the shown
      // file's row is marked again once it has, so the list never marks
      // another file than the one "Edit" would take.
      QTimer::singleShot(0, this, [this] {
        if (shownRow_ < 0 || shownRow_ >= List1->count()) return;
        const QSignalBlocker again(List1);
        List1->setCurrentRow(shownRow_, QItemSelectionModel::ClearAndSelect);
      });
      return;
    }
    ShowSelectedFile();
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { LoadAndEdit(); });

  ApplyWindowStyle(this);
  resize(1100, 720);
  restoreWindowPlacement(this, kSettingsPrefix, h.mainWindow());
}

void frmFilePreview::showModal(QWidget *parent) {
  frmFilePreview w(parent);
  runModal(w);
}

void frmFilePreview::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  int split = Host::current().setting(kSettingsPrefix + QStringLiteral(".Splitter"), 240).toInt();
  if (split < 40 || split > width() * 3 / 4) split = 240;
  imgSplitV->setSizes({split, std::max(1, width() - split)});
  firstActivation_ = false;
  if (!canLoad_) {
    mnuEdit->setEnabled(false);
    cmdEdit->setEnabled(false);
  }
  const int start = Host::current().value(QStringLiteral("PreviewStart"), 0).toInt();
  if (List1->count() > 0) {
    const QSignalBlocker block(List1);
    List1->setCurrentRow(std::clamp(start, 0, List1->count() - 1));
  }
  ShowSelectedFile();
}

bool frmFilePreview::altered() const { return altered_ || (fromFile_ && TXTextControl1->dataChanged()); }

int frmFilePreview::formatOf(const QString &path) const {
  if (Host::current().setting(QStringLiteral("PreviewHtmlAsText"), 0).toInt() == 1) return textformat::Plain;
  return TextFormatFromExtension(path, 0);
}

void frmFilePreview::ShowFileCaption() {
  setWindowTitle(previewCaption(currentFile_, List1->currentRow(), List1->count()));
  lblFileName->setText(currentFile_);
}

void frmFilePreview::ShowSelectedFile() {
  const int row = List1->currentRow();
  if (List1->count() > 0 && row >= 0) {
    currentFile_ = joinFolderName(folder_, List1->item(row)->text());
    const QFileInfo info(currentFile_);
    QString kind = previewNoticeKind(currentFile_);
    if (kind.isEmpty() && info.isFile() && info.size() > kLargestPreviewFile)
      kind = QStringLiteral("File too large for the preview (%1 bytes):").arg(info.size());
    if (kind.isEmpty() && info.isFile() && formatOf(currentFile_) == textformat::Plain) {
      QFile f(currentFile_);
      if (f.open(QIODevice::ReadOnly) && looksBinary(f.read(65536))) kind = QStringLiteral("Binary file:");
    }
    if (kind.isEmpty()) LoadPreviewText(currentFile_, QString());
    else LoadPreviewText(QString(), previewNoticeText(kind, currentFile_));
  }
  shownRow_ = row;
  ShowFileCaption();
  altered_ = false;
  TXTextControl1->setDataChanged(false);
  List1->setFocus();
}

void frmFilePreview::LoadPreviewText(const QString &path, const QString &notice) {
  // Until a load succeeds the pane is tied to no file: neither a notice nor
  // the remains of a failed load may be saved over the file.
  fromFile_ = false;
  TXTextControl1->setVisible(true);
  {
    // Only around the preparation: a load below replaces (and deletes) the
    // document this blocker would otherwise release afterwards.
    const QSignalBlocker block(TXTextControl1->document());
    TXTextControl1->setText(QString());
    TXTextControl1->selectAll();
    TXTextControl1->setFontName(QStringLiteral("Calibri"));
    TXTextControl1->setFontSize(12);
    TXTextControl1->setFontBold(0);
    TXTextControl1->setFontItalic(0);
    TXTextControl1->setFontUnderline(0);
    TXTextControl1->setFontStrikethru(0);
  }
  if (path.isEmpty() && !notice.isEmpty()) {
    TXTextControl1->setText(notice);
    // A new plain text takes the document's own font: the notice is shown
    // in the pane's font as a loaded text is.
    const QSignalBlocker block(TXTextControl1->document());
    TXTextControl1->selectAll();
    TXTextControl1->setFontName(QStringLiteral("Calibri"));
    TXTextControl1->setFontSize(12);
    TXTextControl1->setSelStart(0);
    return;
  }
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  const int format = formatOf(path);
  if (!TXTextControl1->load(path, format)) return;
  fromFile_ = true;
  loadedFile_ = path;
  loadedFormat_ = format;
  readWhole_ = writesBackAsRead(*TXTextControl1, path, format);
  TXTextControl1->setSelStart(0);
}

int frmFilePreview::CheckFileForChanges() {
  if (!altered()) return 1;
  const int answer =
      msgBox(currentFile_ + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
             mb::YesNoCancel + mb::Question, QString(), this);
  if (answer == mb::Cancel) return 0;
  // A failed save keeps the window on the text, so nothing is lost.
  if (answer == mb::Yes && !SavePreviewFile()) return 0;
  if (answer == mb::No) {
    altered_ = false;
    TXTextControl1->setDataChanged(false);
  }
  return 1;
}

void frmFilePreview::MoveBy(int step) {
  if (List1->count() == 0) return;
  if (TXTextControl1->isVisible() && CheckFileForChanges() == 0) return;
  const int row = std::clamp(List1->currentRow() + step, 0, List1->count() - 1);
  {
    const QSignalBlocker block(List1);
    List1->setCurrentRow(row);
  }
  ShowSelectedFile();
}

void frmFilePreview::LoadAndEdit() {
  if (!mnuEdit->isEnabled() || List1->count() == 0 || List1->currentRow() < 0) return;
  if (CheckFileForChanges() == 0) return;
  Host::current().SelectedFileName = joinFolderName(folder_, List1->currentItem()->text());
  altered_ = false;
  TXTextControl1->setDataChanged(false);
  close();
}

bool frmFilePreview::SavePreviewFile() {
  if (!fromFile_) {
    msgBox(QStringLiteral("Only a text read from its file can be saved; the preview shows no text of:\r\n\r\n") +
               currentFile_,
           mb::Exclamation, QString(), this);
    return false;
  }
  const bool overLoaded = WritesOverLoadedFile(currentFile_, loadedFile_);
  if (!readWhole_ && overLoaded) {
    msgBox(NotReadWholeText(currentFile_), mb::Exclamation, QString(), this);
    return false;
  }
  // A web page shown as its source (or the other way round) while the
  // setting was changed meanwhile would otherwise be written back in the
  // other format, its markup escaped or its text lost.
  const int format = overLoaded ? loadedFormat_ : formatOf(currentFile_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto paint = [this](const QString &colour) {
    for (QLabel *l : {lblFileName, Label1}) l->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
  };
  paint(QStringLiteral("#FFE0C0"));
  const bool saved = TXTextControl1->save(currentFile_, format);
  paint(QStringLiteral("#FFFFF7"));
  QApplication::restoreOverrideCursor();
  if (!saved) return false;
  altered_ = false;
  TXTextControl1->setDataChanged(false);
  return true;
}

void frmFilePreview::SaveAs() {
  if (!fromFile_) {
    SavePreviewFile();  // says why there is nothing to save
    return;
  }
  const QString keep = QDir::currentPath();
  FileDialogRequest r;
  r.kind = FileDialogRequest::Save;
  r.title = QStringLiteral("Save current preview file");
  r.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  r.initialFolder = QFileInfo(currentFile_).absolutePath();
  r.fileName = QFileInfo(currentFile_).fileName();
  const std::optional<QString> chosen = RunFileDialog(r);
  QDir::setCurrent(keep);
  if (!chosen || chosen->isEmpty()) return;
  const QString previous = currentFile_;
  currentFile_ = *chosen;
  if (!SavePreviewFile()) {
    currentFile_ = previous;
    return;
  }
  ShowFileCaption();
}

void frmFilePreview::FindInText(int next) {
  if (!TXTextControl1->isVisible()) {
    msgBox(QStringLiteral("Search only possible in texts.\r\n"), mb::Exclamation, QString(), this);
    return;
  }
  Host &h = Host::current();
  if (next == 1 && !heldFindString().isEmpty()) {
    h.DialogResult = 1;
  } else {
    h.DialogResult = 0;
    InputRequest r;
    r.title = QStringLiteral("Ctrl-F = Find string, Ctrl-N = Next find");
    r.prompt = QStringLiteral("Enter string to search for");
    r.defaultText = heldFindString();
    r.acceptCaption = QStringLiteral("&Search");
    r.answerButtonsOnly = true;
    const std::optional<QString> answer = inputBox(r, this);
    if (answer) {
      heldFindString() = *answer;
      h.DialogResult = 1;
    }
  }
  if (h.DialogResult != 1) return;
  const QString &what = heldFindString();
  const int from = TXTextControl1->selStart() + TXTextControl1->selLength();
  const int at = what.isEmpty() ? -1 : TXTextControl1->text().indexOf(what, from, Qt::CaseInsensitive);
  if (at < 0) {
    msgBox(QStringLiteral("No (further) find for this string: \r\n\r\n\"") + what + QStringLiteral("\"\r\n"),
           mb::Information, QString(), this);
    return;
  }
  TXTextControl1->setSelStart(at);
  TXTextControl1->setSelLength(static_cast<int>(what.size()));
  TXTextControl1->setFocus();
}

void frmFilePreview::FindInList() {
  const QString what = txtFindThisString->text();
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? List1->currentRow() + 1 : 0;
    for (int i = from; i < List1->count(); ++i) {
      if (List1->item(i)->text().contains(what, Qt::CaseInsensitive)) {
        List1->setCurrentRow(i);
        List1->setFocus();
        return;
      }
    }
    const int answer = msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + what +
                                  QStringLiteral("\"\r\n\r\nStart again from top?"),
                              mb::YesNo + mb::Question + mb::DefaultButton2, QString(), this);
    if (answer != mb::Yes) return;
  }
}

void frmFilePreview::SearchInListOfFiles() {
  Host::current().setValue(QStringLiteral("FindInListSource"), 98);
  QStringList names;
  for (int i = 0; i < List1->count(); ++i) names << List1->item(i)->text();
  const int found = vh::FindInFileList(names, List1->currentRow(), this);
  if (found < 0) return;
  List1->setCurrentRow(found);
  List1->setFocus();
}

void frmFilePreview::CentreScreen() {
  if (isMaximized()) showNormal();
  QWidget *opener = parentWidget() ? parentWidget()->window() : Host::current().mainWindow();
  if (!opener) return;
  const QRect o = opener->frameGeometry();
  resize(o.width() * 95 / 100, o.height() * 95 / 100);
  move(o.x() + (o.width() - width()) / 2, o.y() + (o.height() - height()) / 2);
}

bool frmFilePreview::textKey(int key, Qt::KeyboardModifiers mods) {
  TextControl *t = TXTextControl1;
  const bool ctrl = mods == Qt::ControlModifier, alt = mods == Qt::AltModifier,
             ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  auto format = [this](auto change) {
    change();
    altered_ = fromFile_;
    return true;
  };
  auto toggle = [&](int (TextControl::*get)() const, void (TextControl::*set)(int)) {
    return format([&] { (t->*set)((t->*get)() == 1 ? 0 : 1); });
  };
  if (mods == Qt::NoModifier && key == Qt::Key_Tab) {
    if (t->selLength() == 0) t->setSelText(QStringLiteral("\t"));
    return true;
  }
  if (alt && key == Qt::Key_F) return FindInText(0), true;
  if ((ctrl || alt) && key == Qt::Key_N) return FindInText(1), true;
  if (ctrl && (key == Qt::Key_0 || key == Qt::Key_1)) return format([&] { FontDialog::run(*t, this); });
  if (ctrl && key == Qt::Key_A) return t->selectAll(), true;
  if ((ctrl && (key == Qt::Key_2 || key == Qt::Key_4)) || (ctrlShift && (key == Qt::Key_2 || key == Qt::Key_At)))
    return format([&] { ParagraphDialog::run(*t, this); });
  if (ctrl && key == Qt::Key_F5) return format([&] { BulletsNumberingDialog::run(*t, this); });
  if (ctrl && key == Qt::Key_7) return format([&] { PageSetupDialog::run(*t, this); });
  if (ctrl && key == Qt::Key_8) {
    if (!t->tableAttrDialog())
      msgBox(QStringLiteral("Cursor not within a table or more than one cell is selected."), mb::Exclamation,
             QString(), this);
    return true;
  }
  if (ctrl && key == Qt::Key_F3) return t->setControlChars(!t->controlChars()), true;
  if (alt && key == Qt::Key_F3) {
    const bool page = t->viewMode() != TextControl::PageView;
    t->setViewMode(page ? TextControl::PageView : TextControl::NormalView);
    if (page) t->setDarkPageBackground(true);
    return true;
  }
  if (alt && key == Qt::Key_S) {
    const int at = t->selStart();
    const QString text = t->text();
    if (at <= 0 || at >= text.size()) return true;
    return format([&] {
      t->setSelStart(at - 1);
      t->setSelLength(2);
      t->setSelText(QString(text.at(at)) + text.at(at - 1));
      t->setSelStart(at);
    });
  }
  if (ctrl && key == Qt::Key_Q && textToolForm_) {
    const Host &h = Host::current();
    return format([&] {
      t->setFontName(h.setting(QStringLiteral("CustomFontName"), QStringLiteral("Arial")).toString());
      t->setFontSize(h.setting(QStringLiteral("CustomFontSize"), 12).toDouble());
    });
  }
  if (alt && key == Qt::Key_Q) {
    if (t->selLength() == 0) return true;
    const Host &h = Host::current();
    return format([&] {
      t->setFontName(h.setting(QStringLiteral("DefaultFontName"), QStringLiteral("Calibri")).toString());
      t->setFontSize(h.setting(QStringLiteral("DefaultFontSize"), 12).toDouble());
    });
  }
  if ((ctrlShift && key == Qt::Key_B) || (alt && key == Qt::Key_B))
    return toggle(&TextControl::fontBold, &TextControl::setFontBold);
  if ((ctrlShift && key == Qt::Key_U) || (alt && key == Qt::Key_U))
    return toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline);
  if ((ctrlShift && key == Qt::Key_I) || (alt && key == Qt::Key_I))
    return toggle(&TextControl::fontItalic, &TextControl::setFontItalic);
  if (ctrlShift && key == Qt::Key_X) return toggle(&TextControl::fontStrikethru, &TextControl::setFontStrikethru);
  if (ctrlShift && key == Qt::Key_Home) {
    return format([&] { SetPlainCharacters(*t); });
  }
  if (ctrl && key == Qt::Key_PageUp) return MoveBy(-1), true;
  if (ctrl && key == Qt::Key_PageDown) return MoveBy(1), true;
  return false;
}

bool frmFilePreview::eventFilter(QObject *watched, QEvent *event) {
  // In the text tool's form Ctrl+Q in the text is the text's own key, not
  // the menu's Exit.
  if (event->type() == QEvent::ShortcutOverride && watched == TXTextControl1->editor()) {
    auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    // The text's Alt letters (find, find next, swap, default font, bold,
    // underline, italic) come before the menus' mnemonics ("&File",
    // "&Search"), which would otherwise open a menu instead.
    static const QList<int> kTextAltKeys = {Qt::Key_F, Qt::Key_N, Qt::Key_S, Qt::Key_Q,
                                            Qt::Key_B, Qt::Key_U, Qt::Key_I};
    const bool textAlt = mods == Qt::AltModifier && kTextAltKeys.contains(k->key());
    if (textAlt || (textToolForm_ && k->key() == Qt::Key_Q && mods == Qt::ControlModifier)) {
      event->accept();
      return true;
    }
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  if (watched == List1) {
    if (k->key() == Qt::Key_Escape && mods == Qt::NoModifier) return close(), true;
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier)
      return LoadAndEdit(), true;
    if (k->key() == Qt::Key_F && mods == (Qt::ControlModifier | Qt::AltModifier))
      return txtFindThisString->setFocus(), true;
    if ((k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) && mods == Qt::ControlModifier)
      return MoveBy(k->key() == Qt::Key_PageUp ? -1 : 1), true;
  } else if (watched == txtFindThisString) {
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mods == Qt::NoModifier)
      return FindInList(), true;
  } else if (watched == TXTextControl1->editor()) {
    if (textKey(k->key(), mods)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmFilePreview::reject() { close(); }

void frmFilePreview::closeEvent(QCloseEvent *event) {
  // An altered text is asked about before the window goes: closing never
  // drops the user's edits unasked.
  if (CheckFileForChanges() == 0) {
    event->ignore();
    return;
  }
  saveWindowPlacement(this, kSettingsPrefix);
  event->accept();
  // Ends the modal run; the override of reject() would ask again.
  QDialog::reject();
}

}  // namespace vh
