#include "corpus/frame/storage_area.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/exit_confirmation.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kStoreCrLf = QStringLiteral("\r\n");
constexpr int kStorageFileLine = 266;
constexpr PlaceLines kStoragePlace{306, 307, 308, 309};
int &openStorageWindows() {
  static int n = 0;
  return n;
}
}  // namespace

StorageState &storageState() {
  static StorageState state;
  return state;
}

QString storageSeparator() { return kStoreCrLf + QStringLiteral("+-").repeated(40) + QLatin1Char('+') + kStoreCrLf; }

QString storageFilePath(const CorpusSettings &settings) {
  QString f = settings.text(kStorageFileLine);
  if (f.isEmpty()) f = QStringLiteral("@Cumulative_Clipboard.rtf");
  if (f.startsWith(QLatin1Char('@'))) return QDir(programFolder()).filePath(f.mid(1));
  return f;
}

bool frmClipTmp::isOpen() { return openStorageWindows() > 0; }

frmClipTmp::frmClipTmp(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog, QWidget *parent,
                       TextControl *editor)
    : QDialog(parent), state_(state), settings_(settings), fileDialog_(fileDialog), editor_(editor) {
  ++openStorageWindows();
  setObjectName(QStringLiteral("frmClipTmp"));
  setWindowTitle(QStringLiteral("Storage area (cumulative clipboard)"));
  auto *menuBar = new QMenuBar(this);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuLoad = file->addAction(QStringLiteral("&Open file"));
  mnuLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuSave = file->addAction(QStringLiteral("&Save text"));
  mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuCancel = file->addAction(QStringLiteral("&Close"));
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuSelection = edit->addAction(QStringLiteral("Insert se&lection"));
  mnuSelection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuEntire = edit->addAction(QStringLiteral("Insert en&tire contents"));
  mnuEntire->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  mnuEmpty = edit->addAction(QStringLiteral("E&mpty"));
  mnuEmpty->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

  rtfClipboard = new TextControl(this);
  rtfClipboard->setObjectName(QStringLiteral("rtfClipboard"));
  cmdLoad = new QPushButton(QStringLiteral("Load file"), this);
  cmdSave = new QPushButton(QStringLiteral("Save"), this);
  cmdInsertSelection = new QPushButton(QStringLiteral("Insert (selection)"), this);
  cmdInsert = new QPushButton(QStringLiteral("Insert (entire)"), this);
  cmdEmtpy = new QPushButton(QStringLiteral("Empty"), this);
  imgHelp = new QPushButton(QStringLiteral("?"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdLoad, cmdSave, cmdInsertSelection, cmdInsert, cmdEmtpy, imgHelp, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(rtfClipboard, 1);

  connect(mnuLoad, &QAction::triggered, this, &frmClipTmp::LoadFile);
  connect(cmdLoad, &QPushButton::clicked, this, &frmClipTmp::LoadFile);
  connect(mnuSave, &QAction::triggered, this, &frmClipTmp::SaveFile);
  connect(cmdSave, &QPushButton::clicked, this, &frmClipTmp::SaveFile);
  connect(mnuEmpty, &QAction::triggered, this, &frmClipTmp::Empty);
  connect(cmdEmtpy, &QPushButton::clicked, this, &frmClipTmp::Empty);
  connect(mnuSelection, &QAction::triggered, this, [this] { Insert(false); });
  connect(cmdInsertSelection, &QPushButton::clicked, this, [this] { Insert(false); });
  connect(mnuEntire, &QAction::triggered, this, [this] { Insert(true); });
  connect(cmdInsert, &QPushButton::clicked, this, [this] { Insert(true); });
  connect(mnuCancel, &QAction::triggered, this, &QDialog::reject);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(imgHelp, &QPushButton::clicked, this, [this] {
    msgBox(QStringLiteral("The storage area can be used to copy text to repeatedly.") + kStoreCrLf +
               QStringLiteral("This text is retained as long as Varnholt is loaded.") + kStoreCrLf + kStoreCrLf +
               QStringLiteral("Remember to save this text to disk if it is important.") + kStoreCrLf + kStoreCrLf +
               QStringLiteral("Shortcuts: Shift-Ctrl+I, B, U, X = Italics, Bold, Underline + Strikethru"),
           mb::Information, QString(), this);
  });

  // The contents kept between openings, then what the opener hands in on
  // top, with the separator below it.
  if (!state_.contents.isEmpty()) rtf::read(state_.contents, rtfClipboard->document());
  const bool canInsert = editor_ && state_.mode != storagemode::OpenOnly;
  for (QAction *a : {mnuSelection, mnuEntire}) a->setEnabled(canInsert);
  for (QPushButton *b : {cmdInsertSelection, cmdInsert}) b->setEnabled(canInsert);
  if (state_.mode == storagemode::AddPlain || state_.mode == storagemode::AddRtf) {
    QTextCursor at(rtfClipboard->document());
    at.movePosition(QTextCursor::Start);
    if (state_.mode == storagemode::AddRtf && rtf::looksLikeRtf(state_.addText.toLatin1()))
      rtf::insert(state_.addText.toLatin1(), at);
    else
      at.insertText(state_.addText);
    at.insertText(storageSeparator());
    rtfClipboard->setSelStart(0);
    state_.altered = 1;
  }
  state_.addText.clear();

  setMinimumSize(400, 267);  // 6000 x 4000 twips
  placeFromSettings(this, settings_, kStoragePlace);
  SharedWindowKeys::install(this);
}

void frmClipTmp::showModal(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog,
                           QWidget *parent, TextControl *editor) {
  frmClipTmp w(state, settings, fileDialog, parent, editor);
  runModal(w);
  // A driver may leave the window without closing it; the contents are
  // kept all the same.
  if (!w.closed_) w.done(QDialog::Rejected);
}

void frmClipTmp::LoadFile() {
  const QString before = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Load text file");
  ask.filter = textFileFilter();
  const QString chosen = askStandardFileDialog(ask).value(0);
  QDir::setCurrent(before);
  if (chosen.isEmpty()) return;
  QTextDocument loaded;
  const IoResult r = loadTextDocument(chosen, textControlFormatOfFile(chosen), &loaded);
  if (!r.ok) {
    showCannotLoadFile(chosen, r.error);
    return;
  }
  settings_.set(kStorageFileLine, chosen);
  rtf::read(rtf::write(loaded), rtfClipboard->document());
  setWindowTitle(QFileInfo(chosen).fileName());
}

bool frmClipTmp::SaveFile() {
  const QString before = QDir::currentPath();
  fileDialog_.FileDialogSaving = 1;
  fileDialog_.FileDialogMode = 0;
  fileDialog_.FileDialogFileName = storageFilePath(settings_);
  runFileDialogRequest(fileDialog_, settings_, this);
  QDir::setCurrent(before);
  const QString chosen = fileDialog_.DialogResult == 1 ? fileDialog_.FileDialogFileName : QString();
  if (chosen.isEmpty()) return false;
  settings_.set(kStorageFileLine, chosen);
  setWindowTitle(QFileInfo(chosen).fileName());
  int format = textControlFormatOfFile(chosen);
  if (format == textformat::NotText) format = textformat::Rtf;
  const IoResult r = saveTextDocument(chosen, format, *rtfClipboard->document(), PageAttributes{}, TextEncoding::Ansi);
  if (!r.ok) {
    // The contents are not on disk: they stay marked as changed, so the
    // exit still asks about them.
    reportSaveDeleteFailure(chosen, false, r.error);
    return false;
  }
  state_.altered = 0;
  return true;
}

void frmClipTmp::Empty() {
  if (msgBox(QStringLiteral("Clear entire text ?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  rtfClipboard->setText(QString());
  state_.contents.clear();
}

void frmClipTmp::Insert(bool entire) {
  if (!editor_ || state_.mode == storagemode::OpenOnly) return;
  if (msgBox(QStringLiteral("Insert ") + (entire ? QStringLiteral("entire") : QStringLiteral("selected")) +
                 QStringLiteral(" contents into current text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  if (entire) rtfClipboard->selectAll();
  editor_->setRtfSelText(rtfClipboard->rtfSelText());
  reject();
}

void frmClipTmp::done(int result) {
  if (!closed_) {
    closed_ = true;
    --openStorageWindows();
    if (rtfClipboard->text().trimmed().isEmpty())
      state_.contents.clear();
    else
      state_.contents = rtf::write(*rtfClipboard->document());
    if (state_.contents.isEmpty()) state_.altered = 0;
    keepPlaceInSettings(this, settings_, kStoragePlace);
  }
  QDialog::done(result);
}

void installStorageArea(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  const auto view = [w] {
    if (!w || frmClipTmp::isOpen()) return;
    storageState().mode = storagemode::OpenOnly;
    frmClipTmp::showModal(storageState(), w->settings, w->fileDialog, w);
  };
  // The exit asks about the storage area's contents and keeps the settings.
  window.confirmExit = [w, view] {
    const ExitStorage storage{[] { return !storageState().contents.isEmpty(); },
                              [] { return storageState().altered == 1; }, view};
    Host::current().DialogResult = 0;
    frmDoExit::showModal(QStringLiteral("Varnholt"), w, &storage);
    if (Host::current().DialogResult != 1) return false;
    if (w) w->settings.write(CorpusSettings::defaultPath());
    return true;
  };
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [w] {
    if (!w || frmClipTmp::isOpen()) return;
    // Windows without the main window at hand (the searches, the text
    // viewer) hand their text over as the values StorageAreaMode and
    // StorageAreaText; each hand-over is taken once.
    Host &host = Host::current();
    const QVariant mode = host.value(QStringLiteral("StorageAreaMode"));
    StorageState &s = storageState();
    s.mode = storagemode::OpenOnly;
    if (mode.isValid()) {
      s.mode = mode.toInt();
      s.addText = host.value(QStringLiteral("StorageAreaText")).toString();
      host.setValue(QStringLiteral("StorageAreaMode"), QVariant());
      host.setValue(QStringLiteral("StorageAreaText"), QVariant());
    }
    frmClipTmp::showModal(s, w->settings, w->fileDialog, w);
  });
}

void depositInStorage(const QString &text, bool rtf, CorpusMainWindow &window) {
  if (frmClipTmp::isOpen()) return;
  StorageState &s = storageState();
  s.addText = text;
  s.mode = rtf ? storagemode::AddRtf : storagemode::AddPlain;
  frmClipTmp::showModal(s, window.settings, window.fileDialog, &window);
}

}  // namespace vh::corpus
