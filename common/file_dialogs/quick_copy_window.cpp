#include "common/file_dialogs/quick_copy_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <cmath>

#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/whole_copy.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
const QString kQuickCopyAlteredMarker = QStringLiteral("      * * *");

// The target choice, by row, kept for the run.
QList<int> &keptTargetChoice() {
  static QList<int> choice;
  return choice;
}

QString thousands(qint64 n) { return QLocale(QLocale::English).toString(n); }
}  // namespace

QuickCopyForm &quickCopyForm() {
  static QuickCopyForm form;
  return form;
}

void setQuickCopyForm(QuickCopyForm form) { quickCopyForm() = std::move(form); }

namespace {
QVariant keptValue(QuickCopyValue v) { return quickCopyForm().kept ? quickCopyForm().kept(v) : QVariant(); }
void keepValue(QuickCopyValue v, const QVariant &value) {
  if (quickCopyForm().keep) quickCopyForm().keep(v, value);
}
}  // namespace

QList<QuickCopySource> quickCopySources() {
  if (quickCopyForm().sources) return quickCopyForm().sources();
  QList<QuickCopySource> out;
  for (const LoadedDocumentInfo &d : Host::current().loadedDocuments()) out.append({d.path, d.altered});
  return out;
}

QList<Drive> quickCopyTargets(const QList<Drive> &table) {
  QList<Drive> out;
  for (const Drive &d : table)
    if (d.type == DriveType::Removable || d.type == DriveType::Unknown) out.append(d);
  return out;
}

QString quickCopyTargetText(const Drive &drive) {
  const QString letter = QString(drive.letter).toUpper() + QLatin1Char(':');
  if (drive.letter.toUpper() == QLatin1Char('A') || drive.letter.toUpper() == QLatin1Char('B'))
    return letter + QStringLiteral("[ Floppy Disk ]");
  return drive.name.isEmpty() ? letter : letter + QStringLiteral(" [") + drive.name + QLatin1Char(']');
}

QString quickCopyTargetPath(const QString &source, const Drive &target) {
  const std::optional<QString> below = pathBelowDrive(QFileInfo(source).absoluteFilePath());
  if (!below) return QString();
  return joinDrivePath(target.root, *below);
}

QString quickCopyFixedTarget(const QString &folder, const QString &source) {
  const QString mapped = mapWindowsPath(folder);
  // A letter the drive table lacks stays in its Windows form, which is no
  // native folder: nothing may be made relative to the current folder.
  if (!QDir::isAbsolutePath(mapped)) return QString();
  return joinDrivePath(mapped, QFileInfo(source).fileName());
}

QString quickCopySummary(int copiedSources, int goodCopies) {
  const double perSource = copiedSources > 0 ? double(goodCopies) / copiedSources : 0.0;
  return QString::number(copiedSources) + QStringLiteral(" file(s) copied to ") +
         QString::number(qint64(std::nearbyint(perSource))) + QStringLiteral(" drive(s)");
}

bool quickCopyTargetIsNewer(const QString &source, const QString &target) {
  const QFileInfo from(source), to(target);
  if (!to.exists() || !from.exists()) return false;
  // The whole copy gives the target its source's time: equal times are the
  // earlier copy itself.  Whole seconds, as the drives of removable media
  // keep them (some only to two seconds).
  return to.lastModified().toSecsSinceEpoch() > from.lastModified().toSecsSinceEpoch() + 2;
}

int quickCopyWordCount(const QByteArray &ansi) {
  int words = 0;
  bool inWord = false;
  for (const char c : ansi) {
    const bool separator = c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    if (separator && inWord) ++words;
    inWord = !separator;
  }
  // A last word that runs to the end of the text counts as well.
  return words + (inWord ? 1 : 0);
}

frmCopyOntheFly::frmCopyOntheFly(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCopyOntheFly"));
  setWindowTitle(QStringLiteral("Quick copy"));
  auto *layout = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto barItem = [this, bar](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  barItem("mnuClose", QStringLiteral("&Quit"), [this] { close(); });
  const bool plain = quickCopyForm().plainResults;
  if (!plain) barItem("mnuLastResults", QStringLiteral("&Last results"), [this] { ShowResults(); });
  barItem("mnuCentreScreen", QStringLiteral("Centre scree&n"), [this] { CentreFormOnMain(this, 0); });

  auto button = [this](QWidget *owner, const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, owner), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  auto list = [](QWidget *owner, const char *name, const QStringList &headers) {
    auto *l = objectNamed(new QTreeWidget(owner), name);
    l->setHeaderLabels(headers);
    l->setRootIsDecorated(false);
    l->setAllColumnsShowFocus(true);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
  };

  Frame1 = objectNamed(new QGroupBox(QStringLiteral("  Current directory:  ") + QDir::currentPath() + QStringLiteral("  "), this), "Frame1");
  auto *f1 = new QGridLayout(Frame1);
  lstLoadedFiles = list(Frame1, "lstLoadedFiles",
                        {plain ? QStringLiteral("Currently loaded files") : QStringLiteral("Source file(s)")});
  f1->addWidget(objectNamed(new QLabel(QStringLiteral("N.B: This function uses the disk version of file(s)"), Frame1), "Label1"), 0, 0, 1, 3);
  lstLoadedFiles->setMinimumHeight(120);
  f1->addWidget(lstLoadedFiles, 1, 0, 1, 3);
  f1->setRowStretch(1, 1);
  f1->addWidget(objectNamed(new QLabel(QStringLiteral("Select drive(s) on right. The target path"), Frame1), "Label2"), 2, 0);
  f1->addWidget(objectNamed(new QLabel(QStringLiteral("in each case is the path of source file(s) (above)"), Frame1), "Label3"), 3, 0);
  f1->addWidget(objectNamed(new QLabel(QStringLiteral("Target"), Frame1), "Label4"), 2, 2);
  lstDrives = list(Frame1, "lstDrives", {QStringLiteral("Target")});
  lstDrives->setHeaderHidden(true);
  lstDrives->setSelectionMode(QAbstractItemView::MultiSelection);
  f1->addWidget(lstDrives, 3, 2, 6, 1);
  cmdDoCopy = button(Frame1, "cmdDoCopy", QStringLiteral("&Copy source file(s)"), [this] { CopyToDrives(); });
  cmdDoCopy->installEventFilter(this);
  cmdSaveToDisk = button(Frame1, "cmdSaveToDisk", QStringLiteral("&Save source file(s) first"), [this] {
    if (quickCopyForm().saveAllAltered) quickCopyForm().saveAllAltered();
    FillSources();
    lstLoadedFiles->setFocus();
  });
  cmdSelectAllDrives = button(Frame1, "cmdSelectAllDrives", QStringLiteral("Select &all drives"), [this] { SelectAllDrives(true); });
  cmdDeselectAllDrives = button(Frame1, "cmdDeselectAllDrives", QStringLiteral("&Deselect"), [this] { SelectAllDrives(false); });
  chkConfirmQuickCopy = objectNamed(new QCheckBox(QStringLiteral("Confir&m overwriting of target file(s)"), Frame1), "chkConfirmQuickCopy");
  cmdInfo = button(Frame1, "cmdInfo", QStringLiteral("&Info on files"), [this] { ShowFileInfo(); });
  auto *cmdTime = button(Frame1, "cmdTime", QStringLiteral("&Time"), [] { Host::current().showClock(); });
  auto *cmdExplorer = button(Frame1, "cmdExplorer", QStringLiteral("Windows &Explorer"), [this] {
    if (const QString folder = Host::current().folderOfActiveText(); !folder.isEmpty()) ExploreFolder(folder, this);
  });
  auto *cmdYourProg = button(Frame1, "cmdYourProg", QStringLiteral("&File scanner"), [] {
    if (!quickCopyForm().fileScanner) {
      Host::current().showOptionUnavailable();
      return;
    }
    if (const QString folder = Host::current().folderOfActiveText(); !folder.isEmpty()) quickCopyForm().fileScanner(folder);
  });
  cmdCancel = button(Frame1, "cmdCancel", QStringLiteral("E&xit"), [this] { close(); });
  auto *commands = new QGridLayout;
  commands->addWidget(cmdDoCopy, 0, 0);
  commands->addWidget(cmdSaveToDisk, 0, 1);
  commands->addWidget(cmdSelectAllDrives, 1, 0);
  commands->addWidget(cmdDeselectAllDrives, 1, 1);
  commands->addWidget(chkConfirmQuickCopy, 2, 0, 1, 2);
  commands->addWidget(cmdInfo, 3, 0);
  commands->addWidget(cmdTime, 3, 1);
  commands->addWidget(cmdExplorer, 4, 0);
  commands->addWidget(cmdYourProg, 4, 1);
  commands->addWidget(cmdCancel, 5, 1);
  f1->addLayout(commands, 4, 0, 5, 1);
  lblTellCopy = objectNamed(new QLabel(Frame1), "lblTellCopy");
  f1->addWidget(lblTellCopy, 9, 0, 1, 3);
  layout->addWidget(Frame1, 0, 0);

  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  auto *f2 = new QGridLayout(Frame2);
  txtInfo = objectNamed(new QTextEdit(Frame2), "txtInfo");
  txtInfo->setReadOnly(true);
  f2->addWidget(txtInfo, 0, 0);
  f2->addWidget(button(Frame2, "cmdHide", plain ? QStringLiteral("Hide file i&nfo") : QStringLiteral("&Hide window"), [this] {
                  Frame2->hide();
                  Frame1->show();
                }),
                1, 0, Qt::AlignHCenter);
  layout->addWidget(Frame2, 0, 0);
  Frame2->hide();

  Frame3 = objectNamed(new QGroupBox(this), "Frame3");
  auto *f3 = new QGridLayout(Frame3);
  ListView1 = list(Frame3, "ListView1", {QStringLiteral("File name"), QStringLiteral("Source path")});
  f3->addWidget(ListView1, 0, 0, 1, 3);
  f3->addWidget(button(Frame3, "cmdHideInfo", QStringLiteral("Hide &window"), [this] {
                  Frame3->hide();
                  Frame1->show();
                }),
                1, 0);
  cmdCopyToClip = button(Frame3, "cmdCopyToClip", QStringLiteral("Copy to clip&board"), [this] { CopyResultsToClipboard(); });
  f3->addWidget(cmdCopyToClip, 1, 1);
  f3->addWidget(button(Frame3, "cmdDriveInfo", QStringLiteral("Info on dri&ves"), [] { RunSuiteProgram(QStringLiteral("Disk_Probe")); }), 1, 2);
  layout->addWidget(Frame3, 0, 0);
  Frame3->hide();

  FrameResults = objectNamed(new QGroupBox(this), "FrameResults");
  auto *fr = new QGridLayout(FrameResults);
  Text1 = objectNamed(new QPlainTextEdit(FrameResults), "Text1");
  Text1->setReadOnly(true);
  fr->addWidget(Text1, 0, 0);
  fr->addWidget(button(FrameResults, "cmdHideResults", QStringLiteral("&Hide results"), [this] {
                  FrameResults->hide();
                  Frame1->show();
                }),
                1, 0, Qt::AlignHCenter);
  layout->addWidget(FrameResults, 0, 0);
  FrameResults->hide();

  if (keptValue(QuickCopyValue::TargetFolder).toString().isEmpty()) keepValue(QuickCopyValue::TargetFolder, QStringLiteral("A:\\"));
  chkConfirmQuickCopy->setChecked(keptValue(QuickCopyValue::ConfirmOverwrite).toLongLong() == 1);
  connect(chkConfirmQuickCopy, &QCheckBox::clicked, this, [](bool on) { keepValue(QuickCopyValue::ConfirmOverwrite, on ? 1 : 0); });
  FillSources();
  lstLoadedFiles->selectAll();
  FillTargets();
  const int w = std::max(keptValue(QuickCopyValue::Width).toInt(), 10452), h = std::max(keptValue(QuickCopyValue::Height).toInt(), 5000);
  resize(twipsToPixels(w), twipsToPixels(h));
  const int left = keptValue(QuickCopyValue::Left).toInt(), top = keptValue(QuickCopyValue::Top).toInt();
  if (left > 0 || top > 0) move(twipsToPixels(left), twipsToPixels(top));
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  ApplyWindowStyle(this);
}

namespace {
QPointer<frmCopyOntheFly> &modelessWindow() {
  static QPointer<frmCopyOntheFly> window;
  return window;
}
}  // namespace

void frmCopyOntheFly::showModal(QWidget *parent) {
  // One window at a time: the modal opening takes the place of one shown
  // without waiting.
  if (frmCopyOntheFly *open = modelessWindow()) open->close();
  frmCopyOntheFly window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

frmCopyOntheFly *frmCopyOntheFly::showWithoutWaiting(QWidget *parent) {
  if (!modelessWindow()) {
    modelessWindow() = new frmCopyOntheFly(parent ? parent : Host::current().mainWindow());
    modelessWindow()->setAttribute(Qt::WA_DeleteOnClose);
    modelessWindow()->setWindowFlag(Qt::Window);
  }
  frmCopyOntheFly *w = modelessWindow();
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

frmCopyOntheFly *frmCopyOntheFly::shownWithoutWaiting() { return modelessWindow().data(); }

void frmCopyOntheFly::FillSources() {
  lstLoadedFiles->clear();
  for (const QuickCopySource &src : quickCopySources()) {
    auto *item = new QTreeWidgetItem(lstLoadedFiles, {src.altered ? src.path + kQuickCopyAlteredMarker : src.path});
    // The row's text may carry the altered marker; the copy takes this.
    item->setData(0, Qt::UserRole, src.path);
  }
}

void frmCopyOntheFly::FillTargets() {
  lstDrives->clear();
  targets_ = quickCopyTargets(driveTable());
  QList<int> &choice = keptTargetChoice();
  choice.resize(targets_.size());
  for (int i = 0; i < targets_.size(); ++i) {
    auto *item = new QTreeWidgetItem(lstDrives, {quickCopyTargetText(targets_[i])});
    item->setSelected(choice[i] == 1);
  }
}

void frmCopyOntheFly::SelectAllDrives(bool select) {
  for (int i = 0; i < lstDrives->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = lstDrives->topLevelItem(i);
    item->setSelected(select && !item->text(0).startsWith(QLatin1Char('C'), Qt::CaseInsensitive));
    keptTargetChoice()[i] = item->isSelected() ? 1 : 0;
  }
  if (lstDrives->topLevelItemCount() > 0) lstDrives->setCurrentItem(lstDrives->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

void frmCopyOntheFly::CopyToDrives() {
  QList<int> chosen;
  for (int i = 0; i < lstDrives->topLevelItemCount(); ++i)
    if (lstDrives->topLevelItem(i)->isSelected()) chosen << i;
  const bool plain = quickCopyForm().plainResults;
  const bool fixedFolder = keptValue(QuickCopyValue::TargetMode).toInt() == 1;
  if (chosen.isEmpty() && !fixedFolder) {
    msgBox(QStringLiteral("Choose a drive as target !"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString question = plain ? QStringLiteral("\r\n\r\nThis file exists at the destination.  Overwrite it now ?")
                                 : QStringLiteral("\r\n\r\nThis file exists at the destination.  Overwrite it ?");
  const QString fixedTarget = keptValue(QuickCopyValue::TargetFolder).toString();
  // The fixed folder takes each file once for every chosen drive, and once
  // when none is chosen.
  const int rounds = fixedFolder ? std::max<int>(1, int(chosen.size())) : int(chosen.size());
  resultsText = QStringLiteral("\r\nDate: ") +
                QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("dddd, d MMMM yyyy")) +
                QStringLiteral(",  Time: ") + QTime::currentTime().toString(QStringLiteral("hh:mm")) +
                QStringLiteral("\r\n");
  int startedSources = 0, copiedSources = 0, goodCopies = 0;
  QStringList failures;
  bool cancelled = false;
  QString madeFolder;
  constexpr qint64 kShowEveryMs = 40;
  constexpr qint64 kNamedAlwaysFrom = 8 * 1024 * 1024;
  QElapsedTimer shownClock;
  for (int r = 0; r < lstLoadedFiles->topLevelItemCount() && !cancelled; ++r) {
    QTreeWidgetItem *row = lstLoadedFiles->topLevelItem(r);
    if (!row->isSelected()) continue;
    const QString source = row->data(0, Qt::UserRole).toString();
    ++startedSources;
    resultsText += QStringLiteral("\r\nSource: \r\n      ") + source + QStringLiteral("\r\n\r\nTarget: \r\n");
    if (!plain && !fixedFolder)
      keepValue(QuickCopyValue::TargetFolder, QString(QFileInfo(source).absolutePath() + QLatin1Char('/')));
    bool listed = false;
    auto fail = [&](const QString &target, const QString &reason) {
      failures << target + QStringLiteral("  ( ") + reason + QStringLiteral(" )");
      resultsText += QStringLiteral("      ") + target + QStringLiteral("  ( not copied: ") + reason + QStringLiteral(" )\r\n");
    };
    for (int k = 0; k < rounds; ++k) {
      const QString target =
          fixedFolder ? quickCopyFixedTarget(fixedTarget, source) : quickCopyTargetPath(source, targets_[chosen[k]]);
      if (target.isEmpty()) {
        fail(fixedFolder ? fixedTarget : source,
             fixedFolder ? QStringLiteral("no drive holds the target folder") : QStringLiteral("no drive holds it"));
        continue;
      }
      const bool ontoItself = QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath();
      // The text tool asks before it skips a copy onto the source itself.
      if (ontoItself && !plain) continue;
      // A copy at the destination that was changed after its source (edited
      // on the stick, say) is asked about even without the confirmation:
      // writing the older text over it would lose that work unseen.
      if ((chkConfirmQuickCopy->isChecked() && QFileInfo::exists(target)) || quickCopyTargetIsNewer(source, target)) {
        QApplication::restoreOverrideCursor();
        if (plain) QApplication::beep();
        const int answer = msgBox(target + question, mb::YesNoCancel | mb::Question, QString(), this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (answer == mb::Cancel) {
          cancelled = true;
          break;
        }
        if (answer != mb::Yes) continue;
      }
      if (ontoItself) continue;
      // The file under way is shown, and the window answers, every few
      // hundredths of a second: a name a file among many small ones would
      // flash by unread, at the cost of a relayout and a turn of the event
      // loop for each.  A large file is always named before its copy, which
      // takes long enough to read the name by.
      const auto large = [&source] {
        struct stat st {};
        return ::stat(QFile::encodeName(source).constData(), &st) == 0 && st.st_size >= kNamedAlwaysFrom;
      };
      if (!shownClock.isValid() || shownClock.elapsed() >= kShowEveryMs || large()) {
        lblTellCopy->setText(plain ? target
                                   : target.left(3) + QStringLiteral("...") + target.mid(target.lastIndexOf(QLatin1Char('/'))));
        QApplication::processEvents();
        shownClock.start();
      }
      QString reason;
      // The folder is made once for the files that go into it.
      const QString targetFolder = QFileInfo(target).absolutePath();
      if (targetFolder != madeFolder && !QDir().mkpath(targetFolder)) {
        reason = QStringLiteral("its folder cannot be made");
      } else {
        madeFolder = targetFolder;
        // The old target stays until the new copy is whole: a drive
        // pulled half-way leaves it as it was.
        const WholeCopyResult result =
            quickCopyForm().copy ? quickCopyForm().copy(source, target) : copyWholeFile(source, target);
        if (result.ok) {
          ++goodCopies;
          resultsText += QStringLiteral("      ") + target + QStringLiteral("\r\n");
          if (!listed) {
            listed = true;
            ++copiedSources;
            auto *item = new QTreeWidgetItem(ListView1, {QFileInfo(source).fileName(), QFileInfo(source).absolutePath()});
            item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(++copyCounter_)));
          }
          continue;
        }
        reason = result.vanished ? QStringLiteral("the source is not on disk") : result.error;
      }
      fail(target, reason);
    }
  }
  lblTellCopy->clear();
  QApplication::restoreOverrideCursor();
  if (plain) {
    // The files started, and the good copies per file.
    if (startedSources > 0)
      resultsText += QStringLiteral("\r\n") + quickCopySummary(startedSources, goodCopies) + QStringLiteral("\r\n");
    ShowPlainResults();
    return;
  }
  QStringList drives;
  for (const int t : chosen) drives << lstDrives->topLevelItem(t)->text(0).left(2);
  QStringList report = {QString(), quickCopySummary(copiedSources, goodCopies)};
  for (const QString &f : failures) report << QStringLiteral("Not copied: ") + f;
  report << drives.join(QStringLiteral(", ")) << QString()
         << QStringLiteral("Date: ") + QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("dddd, d MMMM yyyy")) +
                QStringLiteral(",  Time: ") + QTime::currentTime().toString(QStringLiteral("hh:mm"));
  for (const QString &line : report) {
    auto *item = new QTreeWidgetItem(ListView1, {line});
    item->setData(0, Qt::UserRole + 1, true);  // a report row
  }
  ShowResults();
}

void frmCopyOntheFly::ShowPlainResults() {
  Text1->setPlainText(QString(resultsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  Frame1->hide();
  Frame2->hide();
  Frame3->hide();
  FrameResults->show();
}

void frmCopyOntheFly::ShowResults() {
  Frame1->hide();
  Frame2->hide();
  FrameResults->hide();
  Frame3->show();
}

void frmCopyOntheFly::ShowFileInfo() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtInfo->clear();
  QTextCursor c(txtInfo->document());
  QTextCharFormat plain, bold;
  bold.setFontWeight(QFont::Bold);
  const QString dateForm = quickCopyForm().plainResults ? QStringLiteral("dddd, MMM d yyyy") : QStringLiteral("dddd, d MMMM yyyy");
  c.insertText(QStringLiteral("\nDate: ") + QLocale(QLocale::English).toString(QDate::currentDate(), dateForm) +
                   QStringLiteral(", Time: ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char('\n'),
               plain);
  for (const LoadedDocumentInfo &d : Host::current().loadedDocuments()) {
    QString text;
    if (quickCopyForm().textOf) {
      text = quickCopyForm().textOf(d.path);
    } else if (QFile f(d.path); f.open(QIODevice::ReadOnly)) {
      text = fromAnsi(f.readAll());
    }
    const QByteArray ansi = toAnsi(text);
    const QFileInfo fi(d.path);
    c.insertText(QStringLiteral("\n") + fi.fileName() + QStringLiteral("   [ last saved: ") +
                     QLocale(QLocale::English).toString(fi.lastModified(), QLocale::ShortFormat) + QStringLiteral(", disk size: ") +
                     thousands(fi.size()) + QStringLiteral(" ]\n"),
                 plain);
    c.insertText(QStringLiteral("Words: ") + thousands(quickCopyWordCount(ansi)) + QStringLiteral("  \u2013  Chars.: ") +
                     thousands(ansi.size()),
                 bold);
    c.insertText(QStringLiteral("\n"), plain);
  }
  Frame1->hide();
  Frame3->hide();
  FrameResults->hide();
  Frame2->show();
  QApplication::restoreOverrideCursor();
}

void frmCopyOntheFly::CopyResultsToClipboard() {
  if (Frame3->isHidden()) return;
  QString text = QStringLiteral("\r\n");
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (item->data(0, Qt::UserRole + 1).toBool()) text += item->text(0) + QStringLiteral("\r\n");
    else text += item->text(0) + QStringLiteral("   |   ") + item->text(1) + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  Host::current().showClipboardViewer();
}

void frmCopyOntheFly::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Every activation takes all the sources.
  lstLoadedFiles->selectAll();
}

void frmCopyOntheFly::keep() {
  if (kept_) return;
  kept_ = true;
  keepValue(QuickCopyValue::Width, pixelsToTwips(width()));
  keepValue(QuickCopyValue::Height, pixelsToTwips(height()));
  keepValue(QuickCopyValue::Top, pixelsToTwips(y()));
  keepValue(QuickCopyValue::Left, pixelsToTwips(x()));
  QList<int> &choice = keptTargetChoice();
  for (int i = 0; i < lstDrives->topLevelItemCount() && i < choice.size(); ++i)
    choice[i] = lstDrives->topLevelItem(i)->isSelected() ? 1 : 0;
}

void frmCopyOntheFly::done(int result) {
  keep();
  QDialog::done(result);
}

// The copy button's own keys: Enter and F12 copy, Esc closes.
bool frmCopyOntheFly::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdDoCopy && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F12: CopyToDrives(); return true;
        case Qt::Key_Escape: close(); return true;
        default: break;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
