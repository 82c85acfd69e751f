#include "corpus/frame/hyperlinks_window.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/core/name_endings.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

// The office questions: sentence, empty line, question (and for Word the
// note on the internal viewer).
bool askOfficeQuestion(const QString &kind, const QString &program, const QString &tail, bool defaultNo) {
  QString text = QStringLiteral("This file has the extension ") + kind + kCrLf + kCrLf +
                 QStringLiteral("Do you wish to load it with Microsoft ") + program + QStringLiteral(" ?") + kCrLf +
                 kCrLf;
  if (!tail.isEmpty()) text += tail + kCrLf;
  return msgBox(text, mb::YesNo + mb::Question + (defaultNo ? mb::DefaultButton2 : 0)) == mb::Yes;
}

PageShower &pageShower() {
  static PageShower shower;
  return shower;
}

void showProgramPage(const QString &page, int anchor) {
  if (pageShower())
    pageShower()(page, anchor);
  else
    ShowOptionNotAvailable();
}

QString contextHelpPage() { return QDir(programFolder()).filePath(QStringLiteral("ContextHelp.htm")); }

void showContextHelpAt(int part) { showProgramPage(contextHelpPage(), part); }

bool isWebAddress(const QString &address) {
  static const QRegularExpression scheme(QStringLiteral("^\\s*(https?|ftp)://|^\\s*mailto:|^\\s*www\\."),
                                         QRegularExpression::CaseInsensitiveOption);
  return scheme.match(address).hasMatch();
}

QList<HyperlinkItem> parseHyperlinks(const QByteArray &bytes, const QString &commentIndicator) {
  QList<HyperlinkItem> items;
  bool awaitingAddress = false;
  for (QByteArray raw : bytes.split('\n')) {
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = decodeFileLine(raw);
    if (line.isEmpty()) continue;
    if (!commentIndicator.isEmpty() && line.startsWith(commentIndicator)) continue;
    if (awaitingAddress) {
      items.last().address = line;
      awaitingAddress = false;
    } else {
      items.append({line, QString()});
      awaitingAddress = true;
    }
  }
  return items;
}

QString hyperlinkFileOf(const QString &textPath) { return textPath.left(textPath.size() - 4) + QStringLiteral(".hpl"); }

QString hyperlinkTarget(const QString &hyperlinkFile, const QString &address) {
  if (isWebAddress(address)) return address.trimmed();
  // A path from the root names its file wherever the hyperlink file lies (a
  // drive's root is that drive's mount); a name written where case does not
  // count is the file of that name in its folder, in whatever case.
  if (isAbsoluteListPath(address)) return nativeListPath(address);
  const qsizetype slash = hyperlinkFile.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash < 0 ? QString() : hyperlinkFile.left(slash + 1);
  return resolvePathCase(folder + QString(address).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

LinkOpening linkOpeningOf(const QString &address, const QString &target, bool loadHtmlAsText) {
  if (isWebAddress(address)) return LinkOpening::WebPage;
  if (isImageFileName(target)) return LinkOpening::Image;
  if (isWordDocumentName(target)) return LinkOpening::Word;
  if (endsWithAnyOf(target, {".PPT", ".PPTX"})) return LinkOpening::PowerPoint;
  if (endsWithAnyOf(target, {".MDB", ".ACCDB"})) return LinkOpening::Access;
  if (endsWithAnyOf(target, {".XLS", ".XLSX"})) return LinkOpening::Excel;
  if (endsWithAnyOf(target, {".PUB"})) return LinkOpening::Publisher;
  if (isSoundFileName(target)) return LinkOpening::Sound;
  if (isHtmlFileName(target, loadHtmlAsText)) return LinkOpening::Html;
  return LinkOpening::Editor;
}

frmHyperlinksForText::frmHyperlinksForText(const QString &hyperlinkFile, const QString &commentIndicator,
                                           bool loadHtmlAsText, HyperlinkServices services, QWidget *parent)
    : QDialog(parent), file_(hyperlinkFile), loadHtmlAsText_(loadHtmlAsText), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmHyperlinksForText"));
  ListView1 = objectNamed(new QTableWidget(0, 2, this), "ListView1");
  ListView1->setHorizontalHeaderLabels({QStringLiteral("Source"), QStringLiteral("Address")});
  ListView1->verticalHeader()->hide();
  ListView1->setShowGrid(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1, &QTableWidget::cellDoubleClicked, this, [this] { LoadSelected(); });
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), this), "cmdLoad");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  imgQuickHelp = objectNamed(new QPushButton(this), "imgQuickHelp");
  imgQuickHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  imgQuickHelp->setToolTip(QStringLiteral("Help"));
  connect(cmdLoad, &QPushButton::clicked, this, &frmHyperlinksForText::LoadSelected);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(imgQuickHelp, &QPushButton::clicked, this, [this] {
    QApplication::processEvents();
    if (services_.showHelp) services_.showHelp();
  });
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(imgQuickHelp);
  buttons->addStretch();
  buttons->addWidget(cmdLoad);
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ListView1, 1);
  layout->addLayout(buttons);

  // The file is read where it lies, unless that is a CD-ROM.
  const auto drive = driveOfPath(QFileInfo(file_).absoluteFilePath());
  if (drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(file_);
  } else if (QFile f(file_); f.open(QIODevice::ReadOnly)) {
    items_ = parseHyperlinks(f.readAll(), commentIndicator);
  }
  ListView1->setRowCount(int(items_.size()));
  for (int r = 0; r < items_.size(); ++r) {
    ListView1->setItem(r, 0, new QTableWidgetItem(items_[r].source));
    ListView1->setItem(r, 1, new QTableWidgetItem(items_[r].address));
  }
  setWindowTitle(QDir::toNativeSeparators(file_));
  if (!items_.isEmpty()) ListView1->selectRow(0);
  resize(twipsToPixels(9600), twipsToPixels(6000));
  CentreFormOnScreen(this, parent);
  SharedWindowKeys::install(this, true);
}

void frmHyperlinksForText::showModal(const QString &hyperlinkFile, const QString &commentIndicator,
                                     bool loadHtmlAsText, HyperlinkServices services, QWidget *parent) {
  frmHyperlinksForText w(hyperlinkFile, commentIndicator, loadHtmlAsText, std::move(services), parent);
  runModal(w);
}

void frmHyperlinksForText::fitColumns() {
  const int width = ListView1->viewport()->width();
  ListView1->setColumnWidth(0, int(width * 14.5 / 32));
  ListView1->setColumnWidth(1, width * 15 / 32);
}

void frmHyperlinksForText::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmHyperlinksForText::LoadSelected() {
  const int row = ListView1->currentRow();
  if (row < 0 || row >= items_.size()) return;
  const QString before = QDir::currentPath();
  const QString address = items_[row].address;
  const QString target = hyperlinkTarget(file_, address);
  const auto call = [](const std::function<void(const QString &)> &service, const QString &what) {
    if (service) service(what);
  };
  const auto office = [this, &target](const char *exeName) {
    if (services_.startOffice) services_.startOffice(QString::fromLatin1(exeName), target);
  };
  switch (linkOpeningOf(address, target, loadHtmlAsText_)) {
    case LinkOpening::WebPage: call(services_.showBrowser, address); break;
    case LinkOpening::Image: call(services_.showImage, target); break;
    case LinkOpening::Word:
      if (askOfficeQuestion(QStringLiteral(".DOC(X) and is probably a Word file."), QStringLiteral("Word"),
                            QStringLiteral("(otherwise the internal file viewer will be used)"), true))
        office("WINWORD.EXE");
      else
        call(services_.openInEditor, target);
      break;
    case LinkOpening::PowerPoint:
      if (askOfficeQuestion(QStringLiteral(".PPT(X) and is probably a Powerpoint file."), QStringLiteral("Powerpoint"),
                            QString(), false))
        office("POWERPNT.EXE");
      break;
    case LinkOpening::Access:
      if (askOfficeQuestion(QStringLiteral(".MDB / .ACCDB and is probably an Access file."), QStringLiteral("Access"),
                            QString(), false))
        office("MSACCESS.EXE");
      break;
    case LinkOpening::Excel:
      if (askOfficeQuestion(QStringLiteral(".XLS(X) and is probably an Excel file."), QStringLiteral("Excel"),
                            QString(), false))
        office("EXCEL.EXE");
      break;
    case LinkOpening::Publisher:
      if (askOfficeQuestion(QStringLiteral(".PUB and is probably a Publisher file."), QStringLiteral("Publisher"),
                            QString(), false))
        office("MSPUB.EXE");
      break;
    case LinkOpening::Sound: call(services_.playSound, target); break;
    case LinkOpening::Html: call(services_.showBrowser, target); break;
    case LinkOpening::Editor: call(services_.openInEditor, target); break;
  }
  QDir::setCurrent(before);
}

bool frmHyperlinksForText::eventFilter(QObject *watched, QEvent *event) {
  // Source and address share the list's width whatever size it is given.
  if (watched == ListView1->viewport() && event->type() == QEvent::Resize) {
    const int width = ListView1->viewport()->width();
    ListView1->setColumnWidth(0, width * 29 / 64);
    ListView1->setColumnWidth(1, width * 15 / 32);
  }
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      LoadSelected();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void installHyperlinksWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("Hyperlinks"), [w] {
    if (!w) return;
    // A hyperlink file of older systems may end in capitals.
    const QString file = resolvePathCase(hyperlinkFileOf(w->NodeFilePath));
    // Web pages and the help go to the program's browser window.
    HyperlinkServices services;
    services.showBrowser = [](const QString &page) { showProgramPage(page, 0); };
    services.showHelp = [] { showProgramPage(contextHelpPage(), kHyperlinksHelpAnchor); };
    if (!w->NodeFilePath.isEmpty() && QFileInfo(file).isFile()) {
      services.showImage = [w](const QString &target) {
        if (!w) return;
        w->ImageFileToShow = target;
        if (w->runImageViewer) w->runImageViewer(target);
      };
      services.playSound = [w](const QString &target) {
        if (w && w->runSoundPlayer) w->runSoundPlayer(target);
      };
      services.openInEditor = [w](const QString &target) {
        if (w) showInternalEditor(*w, target);
      };
      services.startOffice = [](const QString &exeName, const QString &target) { StartOfficeProgram(exeName, target); };
      frmHyperlinksForText::showModal(file, w->settings.text(line::CommentIndicator),
                                      w->settings.number(line::LoadHtmlAsText) == 1, services, w);
      return;
    }
    if (msgBox(QStringLiteral("No hyperlink file found for this text :") + kCrLf + kCrLf +
                   QDir::toNativeSeparators(file) + QLatin1Char('\t') + kCrLf + kCrLf +
                   QStringLiteral("View help now ?"),
               mb::YesNo + mb::Question) == mb::Yes)
      services.showHelp();
  });
}

}  // namespace vh::corpus
