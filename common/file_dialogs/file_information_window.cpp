#include "common/file_dialogs/file_information_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QClipboard>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QPushButton>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/column_widths.h"

namespace vh {

namespace {
QString infoValue(const char *name) { return Host::current().value(QLatin1String(name)).toString(); }
inline constexpr int kTextInfoMinWidth = 10840, kTextInfoHeight = 8240;
FileInfoCommands &fileInfoCommands() {
  static FileInfoCommands commands;
  return commands;
}
QString splitName(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
QString splitFolder(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash);
}
}  // namespace

void setFileInfoCommands(FileInfoCommands commands) { fileInfoCommands() = std::move(commands); }

QStringList fileInfoRow(const LoadedDocumentInfo &d) {
  const QFileInfo fi(d.path);
  const bool onDisk = !d.path.isEmpty() && fi.isFile();
  return {d.altered ? QStringLiteral("***") : QStringLiteral(" ---"), splitName(d.path),
          onDisk ? splitFolder(d.path) : QStringLiteral(" ---"),
          onDisk ? formatNumber(double(fi.size()), QStringLiteral("###,###,###")) : QStringLiteral("0"),
          onDisk ? formatDateTime(fi.lastModified(), QStringLiteral("dd/mm/yyyy hh:nn:ss")) : QStringLiteral("(not yet saved!)"),
          QString::number(d.slot)};
}

QString fileInfoSizeLine(int previousSize, int currentLength) {
  if (previousSize <= 0) return QString();
  const QString pattern = QStringLiteral("###,###,###");
  QString difference = formatNumber(double(currentLength - previousSize), pattern);
  if (difference.isEmpty()) difference = QStringLiteral(" -  none  -");
  return QStringLiteral("Previous size:  ") + formatNumber(previousSize, pattern) + QStringLiteral("   |  New size:  ") +
         formatNumber(currentLength, pattern) + QStringLiteral("   |  Difference:  ") + difference;
}

namespace {
// Both forms of the clipboard's information list the loaded files alike.
void appendLoadedFileLines(QStringList &lines) {
  for (const LoadedDocumentInfo &d : Host::current().loadedDocuments()) {
    const QStringList row = fileInfoRow(d);
    lines << QStringLiteral("- - - - - - - -") << QStringLiteral("Loaded File  ") + row[5] + QStringLiteral(": ") << row[1]
          << row[2] << row[3] << row[4];
  }
}
}  // namespace

QString fileInfoClipText() {
  QStringList lines{QString(),
                    QStringLiteral("Current File: ") + infoValue("FileInfoName"),
                    QStringLiteral("Path: ") + infoValue("FileInfoFolder"),
                    QStringLiteral("Size: ") + infoValue("FileInfoSize"),
                    QStringLiteral("Words: ") + formatNumber(infoValue("FileInfoWords").toDouble(), QStringLiteral("###,###")),
                    QStringLiteral("Lines: ") + infoValue("FileInfoLines"),
                    QStringLiteral("Paragraphs: ") + infoValue("FileInfoParagraphs"),
                    QStringLiteral("Pages: ") + infoValue("FileInfoPages"),
                    QStringLiteral("Sections: ") + infoValue("FileInfoSections"),
                    QStringLiteral("Saved: ") + infoValue("FileInfoDate"),
                    QString()};
  appendLoadedFileLines(lines);
  lines << QString() << QString() << QStringLiteral("Time: ") + infoValue("FileInfoTime")
        << QStringLiteral("Date: ") + infoValue("FileInfoToday");
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString fileFactsText(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("This file does not exist:\r\n\r\n") + path;
  const auto when = [](const QDateTime &t) {
    return t.isValid() ? formatDateTime(t, QStringLiteral("dd.mm.yyyy  hh:mm:ss")) : QString();
  };
  QString rights;
  rights += info.isReadable() ? QLatin1Char('r') : QLatin1Char('-');
  rights += info.isWritable() ? QLatin1Char('w') : QLatin1Char('-');
  rights += info.isExecutable() ? QLatin1Char('x') : QLatin1Char('-');
  return joinLines({QStringLiteral("File: ") + path,
                    QStringLiteral("Type: ") + QMimeDatabase().mimeTypeForFile(info).comment(),
                    QStringLiteral("Size: ") + formatNumber(double(info.size()), QStringLiteral("###,###,##0")) +
                        QStringLiteral(" bytes"),
                    QStringLiteral("Owner: ") + info.owner(), QStringLiteral("Your rights: ") + rights,
                    QStringLiteral("Created: ") + when(info.birthTime()),
                    QStringLiteral("Altered: ") + when(info.lastModified()),
                    QStringLiteral("Last read: ") + when(info.lastRead())});
}

frmTxtInfo::frmTxtInfo(QWidget *parent, Form shape, ShortFormLayout shortLayout)
    : QDialog(parent), form_(shape), layout_(shortLayout) {
  setObjectName(QStringLiteral("frmTxtInfo"));
  if (form_ == ShortForm) {
    buildShortForm();
    return;
  }
  setWindowTitle(QStringLiteral("File information (asterisks before file name means text has been altered)"));
  Host &h = Host::current();
  auto label = [this](const char *name) { return objectNamed(new QLabel(this), name); };
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  Text2 = objectNamed(new QLineEdit(this), "Text2");
  Text3 = objectNamed(new QLineEdit(this), "Text3");
  Label2 = label("Label2");
  Label3 = label("Label3");
  Label4 = label("Label4");
  Label5 = label("Label5");
  Label6 = label("Label6");
  Label13 = label("Label13");
  Label22 = label("Label22");
  lblWordTotal = label("lblWordTotal");
  lblLineCount = label("lblLineCount");
  lblSections = label("lblSections");
  lblPrevious = label("lblPrevious");
  lblTimeDifference = label("lblTimeDifference");
  txtMinParagraphSize = objectNamed(new QLineEdit(this), "txtMinParagraphSize");
  chkCountParagraphs = objectNamed(new QCheckBox(QStringLiteral("Do count"), this), "chkCountParagraphs");

  const bool textTool = fileInfoCommands().textToolForm;
  auto *frame1 = new QGroupBox(textTool ? QStringLiteral(" Current file ") : QString(), this);
  auto *form = new QGridLayout(frame1);
  auto add = [form](int row, int col, const QString &caption, QWidget *w) {
    form->addWidget(new QLabel(caption), row, col);
    form->addWidget(w, row, col + 1);
  };
  if (textTool) {
    // The text tool tells of its texts' words and lines, no more.
    add(0, 0, QStringLiteral("Name"), Text1);
    add(1, 0, QStringLiteral("Folder"), Text2);
    add(2, 0, QStringLiteral("Backup folder"), Text3);
    add(3, 0, QStringLiteral("Saved"), Label2);
    add(4, 0, QStringLiteral("Size"), Label3);
    add(0, 2, QStringLiteral("Words"), lblWordTotal);
    add(1, 2, QStringLiteral("Lines"), lblLineCount);
    add(3, 2, QStringLiteral("Time"), Label5);
    add(4, 2, QStringLiteral("Date"), Label6);
    for (QWidget *w : std::initializer_list<QWidget *>{lblPrevious, lblTimeDifference, Label4, Label13, lblSections,
                                                        txtMinParagraphSize, chkCountParagraphs})
      w->hide();
  } else {
    add(0, 0, QStringLiteral("Name"), Text1);
    add(1, 0, QStringLiteral("Folder"), Text2);
    add(2, 0, QStringLiteral("Backup"), Text3);
    add(3, 0, QStringLiteral("Now saved"), Label2);
    add(4, 0, QStringLiteral("Size"), Label3);
    add(5, 0, QStringLiteral("Previous save"), lblPrevious);
    add(6, 0, QStringLiteral("Difference"), lblTimeDifference);
    add(0, 2, QStringLiteral("Words"), lblWordTotal);
    add(1, 2, QStringLiteral("Pages"), Label4);
    add(2, 2, QStringLiteral("Paragraphs"), Label13);
    add(3, 2, QStringLiteral("Lines"), lblLineCount);
    add(4, 2, QStringLiteral("Sections"), lblSections);
    add(5, 2, QStringLiteral("Time"), Label5);
    add(6, 2, QStringLiteral("Date"), Label6);
    add(7, 0, QStringLiteral("Min paragraph size (chars)"), txtMinParagraphSize);
    form->addWidget(chkCountParagraphs, 7, 2);
  }

  auto *frame2 = new QGroupBox(QStringLiteral(" All loaded files "), this);
  auto *listLayout = new QVBoxLayout(frame2);
  ListView1 = objectNamed(new QTreeWidget(frame2), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Alt."), QStringLiteral("Name"), QStringLiteral("Path"),
                              QStringLiteral("Size"), QStringLiteral("Saved"), QStringLiteral("No.")});
  ListView1->installEventFilter(this);
  listLayout->addWidget(ListView1, 1);
  listLayout->addWidget(Label22);

  auto *buttons = new QGridLayout;
  auto *bar = new QMenuBar(this);
  buildCommands(buttons, bar);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(frame1);
  layout->addWidget(frame2, 1);
  layout->addLayout(buttons);

  connect(chkCountParagraphs, &QCheckBox::toggled, this,
          [](bool on) { Host::current().setSetting(QStringLiteral("CountParagraphs"), on ? 1 : 0); });
  connect(txtMinParagraphSize, &QLineEdit::textChanged, this, [](const QString &text) {
    Host::current().setSetting(QStringLiteral("MinParagraphSize"), int(text.trimmed().toDouble()));
  });

  Text1->setText(infoValue("FileInfoName"));
  Text2->setText(infoValue("FileInfoFolder"));
  Label2->setText(infoValue("FileInfoDate"));
  Label3->setText(infoValue("FileInfoSize"));
  Label5->setText(infoValue("FileInfoTime"));
  Label6->setText(infoValue("FileInfoToday"));
  lblWordTotal->setText(formatNumber(infoValue("FileInfoWords").toDouble(), QStringLiteral("###,###")));
  Label4->setText(infoValue("FileInfoPages"));
  Label13->setText(infoValue("FileInfoParagraphs"));
  lblLineCount->setText(infoValue("FileInfoLines"));
  lblSections->setText(infoValue("FileInfoSections"));
  lblPrevious->setText(infoValue("FileInfoPreviousSave"));
  lblTimeDifference->setText(infoValue("FileInfoTimeDifference"));
  {
    const QSignalBlocker b1(txtMinParagraphSize), b2(chkCountParagraphs);
    txtMinParagraphSize->setText(QLatin1Char(' ') + QString::number(h.setting(QStringLiteral("MinParagraphSize"), 0).toInt()));
    chkCountParagraphs->setChecked(h.setting(QStringLiteral("CountParagraphs"), 0).toInt() == 1);
  }
  ListLoadedFiles();
  // The backup folder of the current file's folder, for a file on disk.
  if (infoValue("FileInfoSize").remove(QLatin1Char(',')).toDouble() > 0 && fileInfoCommands().backupFolderFor)
    Text3->setText(fileInfoCommands().backupFolderFor(Text2->text()));
  // At least 10840 twips wide; its height stays 8240 twips, or what its
  // controls need under larger fonts.
  setMinimumWidth(twipsToPixels(kTextInfoMinWidth));
  setFixedHeight(std::max(twipsToPixels(kTextInfoHeight), minimumSizeHint().height()));
  restoreWindowPlacement(this, QStringLiteral("TextInfo"), h.mainWindow());
  if (width() < twipsToPixels(kTextInfoMinWidth)) resize(twipsToPixels(kTextInfoMinWidth), height());
  ApplyWindowStyle(this);
}

void frmTxtInfo::buildCommands(QGridLayout *buttons, QMenuBar *bar) {
  Host &h = Host::current();
  auto button = [this](const char *name, const QString &caption, const QString &tip, QStyle::StandardPixmap picture) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    if (caption.isEmpty()) b->setIcon(style()->standardIcon(picture));
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  cmdClip = button("cmdClip", QString(), QStringLiteral("Deposit info in clipboard"), QStyle::SP_DialogSaveButton);
  cmdInfo = button("cmdInfo", QString(), QStringLiteral("More info on current file"), QStyle::SP_MessageBoxInformation);
  cmdProperties = button("cmdProperties", QString(), QStringLiteral("Document properties"), QStyle::SP_FileDialogDetailedView);
  cmdExit = button("cmdExit", QString(), QStringLiteral("Close window"), QStyle::SP_DialogCloseButton);
  cmdSaveFile = button("cmdSaveFile", QStringLiteral("Quick save"), QStringLiteral("Quick save file(s) to disk"),
                       QStyle::SP_DialogSaveButton);
  cmdBackups = button("cmdBackups", QString(), QStringLiteral("Backups"), QStyle::SP_DriveHDIcon);
  cmdBackupDirs = button("cmdBackupDirs", QString(), QStringLiteral("Backup directories"), QStyle::SP_DirIcon);
  cmdCopyName = button("cmdCopyName", QString(), QStringLiteral("Copy name of file to clipboard"), QStyle::SP_FileLinkIcon);
  cmdViewFile = button("cmdViewFile", QStringLiteral("View"), QStringLiteral("View disk version of file"),
                       QStyle::SP_FileDialogContentsView);
  cmdSwitch = button("cmdSwitch", QString(), QStringLiteral("Switch to item in list of files"), QStyle::SP_ArrowRight);
  cmdPDFPreview = button("cmdPDFPreview", QString(), QStringLiteral("PDF preview"), QStyle::SP_FileDialogInfoView);
  cmdThumbnails = button("cmdThumbnails", QString(), QStringLiteral("Show thumbnails"), QStyle::SP_FileDialogListView);
  cmdYourProgram = button("cmdYourProgram", QString(), QStringLiteral("Your program"), QStyle::SP_ComputerIcon);
  cmdFileManager = button("cmdFileManager", QString(), QStringLiteral("File Manager"), QStyle::SP_DirHomeIcon);
  cmdScanner = button("cmdScanner", QString(), QStringLiteral("Small Explorer"), QStyle::SP_DirOpenIcon);
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Windows Explorer"), QStyle::SP_DirOpenIcon);
  cmdBrwser = button("cmdBrwser", QStringLiteral("Browser"), QStringLiteral("Load browser"), QStyle::SP_DriveNetIcon);
  cmdDirLister = button("cmdDirLister", QStringLiteral("Dir. lister"), QStringLiteral("Directory lister"),
                        QStyle::SP_FileDialogListView);
  cmdCentre = button("cmdCentre", QString(), QStringLiteral("Centre window"), QStyle::SP_TitleBarNormalButton);
  const QList<QPushButton *> row1{cmdClip,  cmdInfo,     cmdProperties, cmdSaveFile, cmdBackups,   cmdBackupDirs,
                                  cmdCopyName, cmdViewFile, cmdSwitch,     cmdPDFPreview, cmdThumbnails, cmdExit};
  const QList<QPushButton *> row2{cmdYourProgram, cmdFileManager, cmdScanner, cmdExplorer, cmdBrwser, cmdDirLister,
                                  cmdCentre};
  const FileInfoCommands &c = fileInfoCommands();
  if (c.textToolForm) {
    buildTextToolCommands(buttons, bar);
    return;
  }
  for (int i = 0; i < row1.size(); ++i) buttons->addWidget(row1[i], 0, i);
  for (int i = 0; i < row2.size(); ++i) buttons->addWidget(row2[i], 1, i);

  const auto folder = [this] { return QDir::fromNativeSeparators(Text2->text()); };
  const auto properties = [this, c] { runCommand(c.properties); };
  const auto backups = [this, c] {
    if (c.backups) runCommand(c.backups);
    else frmBackup::showModal(this);
  };
  const auto backupDirs = [this, c] { runCommand(c.backupDirs); };
  const auto thumbnails = [this, c] { runCommand(c.thumbnails); };
  const auto yourProgram = [this, folder] { SetYourProgramForFile(EnsureTrailingBackslash(folder()) + Text1->text(), this); };
  const auto fileManager = [folder] {
    RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Shelver")), folder(), QStringLiteral("IsDir"));
  };
  const auto smallExplorer = [folder] { Host::current().runSmallExplorer(folder()); };
  const auto explorer = [this, folder] { ExploreFolder(folder(), this); };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("Clip &info"), QKeySequence(QStringLiteral("Ctrl+I")), this, &frmTxtInfo::ClipInfo);
  file->addAction(QStringLiteral("&More info"), QKeySequence(QStringLiteral("Ctrl+M")), this, &frmTxtInfo::MoreInfo);
  file->addAction(QStringLiteral("&Properties"), QKeySequence(QStringLiteral("Ctrl+P")), this, properties);
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), QKeySequence(QStringLiteral("Ctrl+Q")), this, &QDialog::reject);
  QMenu *backup = bar->addMenu(QStringLiteral("&Backup"));
  backup->addAction(QStringLiteral("Quick &save file(s)"), QKeySequence(QStringLiteral("F12")), this, &frmTxtInfo::QuickSave);
  backup->addSeparator();
  backup->addAction(QStringLiteral("&Backups"), QKeySequence(QStringLiteral("F8")), this, backups);
  backup->addAction(QStringLiteral("Backup &dirs."), QKeySequence(QStringLiteral("Ctrl+F8")), this, backupDirs);
  backup->addAction(QStringLiteral("Copy &name"), QKeySequence(QStringLiteral("Ctrl+Shift+F8")), this, &frmTxtInfo::CopyName);
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  view->addAction(QStringLiteral("View &file"), QKeySequence(QStringLiteral("F5")), this, &frmTxtInfo::ViewFile);
  view->addAction(QStringLiteral("S&witch to item"), this, &frmTxtInfo::ReturnSelectedDocument);
  view->addSeparator();
  view->addAction(QStringLiteral("&PDF preview"), QKeySequence(QStringLiteral("F6")), this, &frmTxtInfo::PdfPreview);
  view->addAction(QStringLiteral("&Thumbnails"), QKeySequence(QStringLiteral("Ctrl+F6")), this, thumbnails);
  QMenu *explore = bar->addMenu(QStringLiteral("E&xplore"));
  explore->addAction(QStringLiteral("&Your program"), QKeySequence(QStringLiteral("F9")), this, yourProgram);
  explore->addAction(QStringLiteral("&File Manager"), QKeySequence(QStringLiteral("Ctrl+F9")), this, fileManager);
  explore->addAction(QStringLiteral("&Small Explorer"), QKeySequence(QStringLiteral("Ctrl+F1")), this, smallExplorer);
  explore->addAction(QStringLiteral("E&xplorer"), QKeySequence(QStringLiteral("Ctrl+Shift+F9")), this, explorer);

  connect(cmdClip, &QPushButton::clicked, this, &frmTxtInfo::ClipInfo);
  connect(cmdInfo, &QPushButton::clicked, this, &frmTxtInfo::MoreInfo);
  connect(cmdProperties, &QPushButton::clicked, this, properties);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSaveFile, &QPushButton::clicked, this, &frmTxtInfo::QuickSave);
  connect(cmdBackups, &QPushButton::clicked, this, backups);
  connect(cmdBackupDirs, &QPushButton::clicked, this, backupDirs);
  connect(cmdCopyName, &QPushButton::clicked, this, &frmTxtInfo::CopyName);
  connect(cmdViewFile, &QPushButton::clicked, this, &frmTxtInfo::ViewFile);
  connect(cmdSwitch, &QPushButton::clicked, this, &frmTxtInfo::ReturnSelectedDocument);
  connect(cmdPDFPreview, &QPushButton::clicked, this, &frmTxtInfo::PdfPreview);
  connect(cmdThumbnails, &QPushButton::clicked, this, thumbnails);
  connect(cmdYourProgram, &QPushButton::clicked, this, yourProgram);
  connect(cmdFileManager, &QPushButton::clicked, this, fileManager);
  connect(cmdScanner, &QPushButton::clicked, this, smallExplorer);
  connect(cmdExplorer, &QPushButton::clicked, this, explorer);
  connect(cmdBrwser, &QPushButton::clicked, this,
          [] { RunUsersBrowser(); });
  connect(cmdDirLister, &QPushButton::clicked, this, [folder] { Host::current().showDirectoryLister(folder()); });
  connect(cmdCentre, &QPushButton::clicked, this, &frmTxtInfo::Centre);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmTxtInfo::ReturnSelectedDocument);
  (void)h;
}

void frmTxtInfo::runCommand(const std::function<void(QWidget *)> &command) {
  if (command) command(this);
  else Host::current().showOptionUnavailable();
}

void frmTxtInfo::CopyName() {
  QApplication::clipboard()->setText(Text1->text());
  Host::current().showClipboardViewer();
}

void frmTxtInfo::QuickSave() {
  runCommand(fileInfoCommands().quickSave);
  ListLoadedFiles();
}

void frmTxtInfo::PdfPreview() { runCommand(fileInfoCommands().pdfPreview); }

void frmTxtInfo::Centre() { CentreFormOnMain(this, 0); }

void frmTxtInfo::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // The two columns without a width of their own share the list.
  Host &h = Host::current();
  if (!ListView1) return;
  const int w = ListView1->viewport()->width();
  if (h.setting(QStringLiteral("TextInfo.NameColumn"), 0).toInt() <= 0) ListView1->setColumnWidth(1, w * 16 / 52);
  if (h.setting(QStringLiteral("TextInfo.PathColumn"), 0).toInt() <= 0) ListView1->setColumnWidth(2, w * 16 / 52);
}

void frmTxtInfo::buildShortForm() {
  setWindowTitle(QStringLiteral("File information"));
  Text3 = txtMinParagraphSize = nullptr;
  Label4 = Label13 = Label22 = lblWordTotal = lblLineCount = lblSections = lblPrevious = lblTimeDifference = nullptr;
  chkCountParagraphs = nullptr;
  ListView1 = nullptr;
  cmdClip = cmdExit = cmdSwitch = cmdViewFile = cmdDirLister = nullptr;
  const QStringList texts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
  auto *grid = new QGridLayout(this);
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  Label2 = objectNamed(new QLabel(this), "Label2");
  Label3 = objectNamed(new QLabel(this), "Label3");
  Text2 = objectNamed(new QLineEdit(this), "Text2");
  Label5 = objectNamed(new QLabel(this), "Label5");
  Label6 = objectNamed(new QLabel(this), "Label6");
  // The calculator names its grid file beside the text file: a "Grid" row
  // above, the text file's row captioned "Text".
  const QString gridName = Host::current().value(QStringLiteral("FileInfoGridName")).toString();
  const int top = gridName.isEmpty() ? 0 : 1;
  if (top) {
    lblGridName = objectNamed(new QLabel(gridName, this), "lblGridName");
    captionLabels << new QLabel(QStringLiteral("Grid"), this);
    grid->addWidget(captionLabels.last(), 0, 0);
    grid->addWidget(lblGridName, 0, 1, 1, 3);
  }
  const char *captions[] = {top ? "Text" : "Name", "Archived", "Size", "Folder", "Time", "Date"};
  QWidget *fields[] = {Text1, Label2, Label3, Text2, Label5, Label6};
  if (layout_.nameAndFolderFirst) {
    const char *named[] = {"File Name", "File Folder", "Archived", "Size", "Time", "Date"};
    QWidget *named_fields[] = {Text1, Text2, Label2, Label3, Label5, Label6};
    std::copy(std::begin(named), std::end(named), std::begin(captions));
    std::copy(std::begin(named_fields), std::end(named_fields), std::begin(fields));
  }
  int row = top;
  if (!layout_.fields.isEmpty()) {
    // A program's own choice of fields: the others are not shown.
    QWidget *byText[] = {Text1, Label2, Label3, Text2, Label5, Label6};
    for (QWidget *w : byText) w->hide();
    // The values take the room the captions leave.
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < layout_.fields.size(); ++i) {
      const int field = layout_.fields[i];
      if (field < 0 || field > 5) continue;
      captionLabels << new QLabel(layout_.captions.value(i), this);
      grid->addWidget(captionLabels.last(), row, 0);
      grid->addWidget(byText[field], row, 1, 1, 3);
      byText[field]->show();
      ++row;
    }
  }
  for (int i = 0; layout_.fields.isEmpty() && i < 6; ++i) {
    const QString caption = layout_.captions.size() == 6 ? layout_.captions[i] : QString::fromLatin1(captions[i]);
    captionLabels << new QLabel(caption, this);
    grid->addWidget(captionLabels.last(), row, 0);
    grid->addWidget(fields[i], row, 1, 1, 3);
    ++row;
    if (i == 2 && layout_.itemsRow) {
      lblItems = objectNamed(new QLabel(Host::current().value(QStringLiteral("FileInfoItemCount")).toString(), this),
                             "lblItems");
      captionLabels << new QLabel(QStringLiteral("Items"), this);
      grid->addWidget(captionLabels.last(), row, 0);
      grid->addWidget(lblItems, row, 1, 1, 3);
      ++row;
    }
    if (i == 0 && layout_.version) {
      lblVersion = objectNamed(new QLabel(*layout_.version, this), "lblVersion");
      captionLabels << new QLabel(QStringLiteral("Version"), this);
      grid->addWidget(captionLabels.last(), row, 0);
      grid->addWidget(lblVersion, row, 1, 1, 3);
      ++row;
    }
  }
  if (!layout_.noteLine.isEmpty()) {
    Label22 = objectNamed(new QLabel(layout_.noteLine, this), "Label22");
    grid->addWidget(Label22, row, 0, 1, 4);
    ++row;
  }
  const int buttonRow = row;
  Text1->setReadOnly(true);
  Text2->setReadOnly(true);
  // The name field shows the name alone, whatever the caller gave.
  const QString name = texts.value(0);
  Text1->setText(name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
  Label2->setText(texts.value(1));
  Label3->setText(texts.value(2));
  Text2->setText(texts.value(3));
  Label5->setText(texts.value(4));
  Label6->setText(texts.value(5));
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("E&xplorer"), this), "cmdExplorer");
  cmdMoreInfo = objectNamed(new QPushButton(QStringLiteral("&More info"), this), "cmdMoreInfo");
  cmdOk = objectNamed(
      new QPushButton(layout_.okCaption.isEmpty() ? QStringLiteral("&Ok") : layout_.okCaption, this), "cmdOk");
  if (layout_.scan || layout_.clipButton || layout_.view) {
    auto *extra = new QHBoxLayout;
    if (layout_.view) {
      cmdView = objectNamed(new QPushButton(QStringLiteral("&View"), this), "cmdView");
      connect(cmdView, &QPushButton::clicked, this, [this] { layout_.view(); });
      extra->addWidget(cmdView);
    }
    if (layout_.scan) {
      cmdScan = objectNamed(
          new QPushButton(layout_.scanCaption.isEmpty() ? QStringLiteral("&Scan") : layout_.scanCaption, this),
          "cmdScan");
      connect(cmdScan, &QPushButton::clicked, this, [this] { layout_.scan(); });
      extra->addWidget(cmdScan);
    }
    if (layout_.clipButton) {
      cmdClip = objectNamed(
          new QPushButton(layout_.clipCaption.isEmpty() ? QStringLiteral("&Clip") : layout_.clipCaption, this), "cmdClip");
      connect(cmdClip, &QPushButton::clicked, this, [texts, clipText = layout_.clipText, hint = layout_.pasteHint] {
        QApplication::clipboard()->setText(clipText ? clipText(texts) : shortFormClipText(texts));
        if (hint) TellPasteFromClipboard();
      });
      extra->addWidget(cmdClip);
    }
    extra->addStretch();
    grid->addLayout(extra, buttonRow, 0);
  }
  grid->addWidget(cmdExplorer, buttonRow, 1);
  cmdExplorer->setVisible(layout_.explorerButton);
  grid->addWidget(cmdMoreInfo, buttonRow, 2);
  cmdMoreInfo->setVisible(layout_.moreInfoButton);
  grid->addWidget(cmdOk, buttonRow, 3);
  if (!layout_.commands.isEmpty()) {
    auto *own = new QHBoxLayout;
    for (const ShortFormLayout::Command &c : layout_.commands) {
      auto *b = objectNamed(new QPushButton(c.caption, this), c.name.toLatin1().constData());
      b->setAutoDefault(false);
      b->setEnabled(c.enabled);
      connect(b, &QPushButton::clicked, this, [this, run = c.run] {
        if (run) run(*this);
      });
      own->addWidget(b);
    }
    own->addStretch();
    grid->addLayout(own, buttonRow + 1, 0, 1, 4);
  }
  if (layout_.existenceCaption) {
    const QString shownName = Text1->text();
    const QString folder = Text2->text();
    // No name names no file.
    bool exists = false;
    if (!shownName.isEmpty()) {
      const QString full = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))
                               ? QString(folder + shownName)
                               : QString(folder + QLatin1Char('/') + shownName);
      exists = QFileInfo(nativeListPath(full)).exists();
    }
    setWindowTitle(QStringLiteral("File exists: ") + (exists ? QStringLiteral("YES") : QStringLiteral("NO")));
  }
  cmdOk->setDefault(true);
  cmdOk->installEventFilter(this);
  if (layout_.nameBoxCloses) Text1->installEventFilter(this);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(nativeListPath(Text2->text())); });
  connect(cmdMoreInfo, &QPushButton::clicked, this, [this] {
    if (layout_.controlFontOnMoreInfo) ApplyUserFontToControls(this, 0);
    MoreInfo();
  });
  // A program that colours its small windows hands its colour in.
  const QVariant colourValue = Host::current().value(QStringLiteral("FileInfoColour"));
  if (colourValue.isValid()) {
    if (const std::optional<QColor> colour = resolveColourValue(long(colourValue.toLongLong()))) {
      QList<QWidget *> painted{this};
      for (QLabel *caption : captionLabels) painted << caption;
      for (QWidget *w : painted) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, *colour);
        w->setPalette(p);
      }
    }
  }
  const int width = Host::current().setting(QStringLiteral("FileInfo.Width"), 0).toInt();
  if (layout_.minWidthTwips > 0) setMinimumWidth(twipsToPixels(layout_.minWidthTwips));
  if (layout_.heightTwips > 0) setFixedHeight(twipsToPixels(layout_.heightTwips));
  resize(std::max(width > 0 ? twipsToPixels(width) : 520, minimumWidth()),
         layout_.heightTwips > 0 ? twipsToPixels(layout_.heightTwips) : sizeHint().height());
}

QString shortFormFilePath(const frmTxtInfo &window) {
  const QString folder = window.Text2->text(), name = window.Text1->text();
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

void frmTxtInfo::MoreInfo() {
  // A folder shown in Windows form ("C:\Lists") lies where the drive table
  // puts it: the facts are those of that file.
  const QString path =
      nativeListPath(QDir(Text2->text()).filePath(lblGridName ? lblGridName->text() : Text1->text()));
  if (layout_.moreInfoQuietWhenMissing && !QFileInfo(path).exists()) return;
  msgBox(fileFactsText(path), mb::OkOnly | mb::Information, QStringLiteral("File information"), this);
}

namespace {
// The size line counts in ints; a file past their range shows their most.
int diskSizeOf(const QString &path) {
  return int(std::min<qint64>(QFileInfo(path).size(), std::numeric_limits<int>::max()));
}
}  // namespace

void frmTxtInfo::ListLoadedFiles() {
  ListView1->clear();
  int currentLength = 0;
  // An editor that keeps its texts as files compares the sizes on disk.
  const bool sizeOnDisk = Host::current().value(QStringLiteral("FileInfoSizeOnDisk"), 0).toInt() == 1;
  QTreeWidgetItem *current = nullptr;
  for (const LoadedDocumentInfo &d : Host::current().loadedDocuments()) {
    auto *item = new QTreeWidgetItem(ListView1, fileInfoRow(d));
    if (!d.active) continue;
    // The current text is the active one, not the first of its name: two
    // texts of one name in two folders are two rows.
    current = item;
    currentLength = sizeOnDisk ? diskSizeOf(d.path) : d.textLength;
  }
  for (int i = 0; !current && i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->text(1) == Text1->text()) current = ListView1->topLevelItem(i);
  // A text that is no document of the program (the text editor window's)
  // is the file shown.
  if (!current && sizeOnDisk)
    currentLength = diskSizeOf(shortFormFilePath(*this));
  if (current) ListView1->setCurrentItem(current);
  Label22->setText(fileInfoSizeLine(Host::current().value(QStringLiteral("PreviousTextSize")).toInt(), currentLength));
  sizeColumns();
  // Enter switches, Space previews and Esc closes from the list at once.
  ListView1->setFocus();
}

void frmTxtInfo::sizeColumns() {
  const int w = ListView1->width();
  const int name = Host::current().setting(QStringLiteral("TextInfo.NameColumn"), 0).toInt();
  const int path = Host::current().setting(QStringLiteral("TextInfo.PathColumn"), 0).toInt();
  setSharedColumnWidths(ListView1->header(), {twipsToPixels(600), name > 0 ? twipsToPixels(name) : w * 16 / 52,
                                              path > 0 ? twipsToPixels(path) : w * 16 / 52, twipsToPixels(1100),
                                              twipsToPixels(2160), twipsToPixels(600)});
}

void frmTxtInfo::ReturnSelectedDocument() {
  if (const QTreeWidgetItem *item = ListView1->currentItem())
    Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), item->text(5).toInt());
  accept();
}

void frmTxtInfo::buildTextToolCommands(QGridLayout *buttons, QMenuBar *bar) {
  const FileInfoCommands &c = fileInfoCommands();
  cmdBackupDirs->setToolTip(QStringLiteral("Backup folders"));
  const QList<QPushButton *> shown{cmdClip,   cmdInfo,     cmdSaveFile, cmdBackupDirs, cmdCopyName, cmdViewFile,
                                   cmdSwitch, cmdExplorer, cmdScanner,  cmdCentre,     cmdExit};
  for (int i = 0; i < shown.size(); ++i) buttons->addWidget(shown[i], 0, i);
  for (QPushButton *b : {cmdProperties, cmdBackups, cmdPDFPreview, cmdThumbnails, cmdYourProgram, cmdFileManager,
                         cmdBrwser, cmdDirLister})
    b->hide();
  const auto backupDirs = [this, c] { runCommand(c.backupDirs); };
  const auto explorer = [this] { ExploreFolder(QDir::fromNativeSeparators(Text2->text()), this); };
  // This installation has no small explorer of its own.
  const auto smallExplorer = [] { Host::current().showOptionUnavailable(); };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Quick save file(s)"), QKeySequence(QStringLiteral("F12")), this, &frmTxtInfo::QuickSave);
  file->addAction(QStringLiteral("&Backups"), QKeySequence(QStringLiteral("F8")), this, backupDirs);
  file->addAction(QStringLiteral("&More info"), QKeySequence(QStringLiteral("Ctrl+M")), this, &frmTxtInfo::MoreInfo);
  file->addAction(QStringLiteral("Copy &name"), QKeySequence(QStringLiteral("Ctrl+Shift+F8")), this, &frmTxtInfo::CopyName);
  file->addAction(QStringLiteral("Clip &info"), QKeySequence(QStringLiteral("Ctrl+I")), this, &frmTxtInfo::ClipInfo);
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), QKeySequence(QStringLiteral("Ctrl+Q")), this, &QDialog::reject);
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  view->addAction(QStringLiteral("&View file"), QKeySequence(QStringLiteral("F5")), this, &frmTxtInfo::ViewFile);
  view->addAction(QStringLiteral("S&witch to list item"), this, &frmTxtInfo::ReturnSelectedDocument);
  QMenu *explore = bar->addMenu(QStringLiteral("E&xplore"));
  explore->addAction(QStringLiteral("E&xplorer"), QKeySequence(QStringLiteral("Ctrl+Shift+F9")), this, explorer);
  explore->addAction(QStringLiteral("&Small Explorer"), QKeySequence(QStringLiteral("Ctrl+F1")), this, smallExplorer);
  connect(cmdClip, &QPushButton::clicked, this, &frmTxtInfo::ClipInfo);
  connect(cmdInfo, &QPushButton::clicked, this, &frmTxtInfo::MoreInfo);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdSaveFile, &QPushButton::clicked, this, &frmTxtInfo::QuickSave);
  connect(cmdBackupDirs, &QPushButton::clicked, this, backupDirs);
  connect(cmdCopyName, &QPushButton::clicked, this, &frmTxtInfo::CopyName);
  connect(cmdViewFile, &QPushButton::clicked, this, &frmTxtInfo::ViewFile);
  connect(cmdSwitch, &QPushButton::clicked, this, &frmTxtInfo::ReturnSelectedDocument);
  connect(cmdScanner, &QPushButton::clicked, this, smallExplorer);
  connect(cmdExplorer, &QPushButton::clicked, this, explorer);
  connect(cmdCentre, &QPushButton::clicked, this, &frmTxtInfo::Centre);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmTxtInfo::ReturnSelectedDocument);
}

QString textToolFileInfoClipText() {
  QStringList lines{QString(),
                    QStringLiteral("Current File: ") + infoValue("FileInfoName"),
                    QStringLiteral("Path: ") + infoValue("FileInfoFolder"),
                    QStringLiteral("Size: ") + infoValue("FileInfoSize"),
                    QStringLiteral("Saved: ") + infoValue("FileInfoDate"),
                    QStringLiteral("Lines: ") + infoValue("FileInfoLines"),
                    QStringLiteral("Words: ") + formatNumber(infoValue("FileInfoWords").toDouble(), QStringLiteral("###,###")),
                    QStringLiteral("Time: ") + infoValue("FileInfoTime"),
                    QStringLiteral("Date: ") + infoValue("FileInfoToday"),
                    QString()};
  appendLoadedFileLines(lines);
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void frmTxtInfo::ClipInfo() {
  QApplication::clipboard()->setText(fileInfoCommands().textToolForm ? textToolFileInfoClipText() : fileInfoClipText());
  Host::current().showClipboardViewer();
}

void frmTxtInfo::ViewFile() {
  Host &h = Host::current();
  QString file;
  if (const QTreeWidgetItem *item = ListView1->currentItem())
    file = EnsureTrailingBackslash(item->text(2)) + item->text(1);
  if (file.isEmpty() || !QFileInfo(file).isFile()) file = EnsureTrailingBackslash(Text2->text()) + Text1->text();
  h.SelectedFileName = file;
  h.setValue(QStringLiteral("TextWindowFile"), file);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.showTextWindow();
}

bool frmTxtInfo::eventFilter(QObject *watched, QEvent *event) {
  // The list gets its width from the window's layout once it is shown.
  if (ListView1 && watched == ListView1 && event->type() == QEvent::Resize) sizeColumns();
  if (cmdOk && (watched == cmdOk || (layout_.nameBoxCloses && watched == Text1)) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  if (ListView1 && watched == ListView1 && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Escape) {
      reject();
      return true;
    }
    if (k.key == vk::Enter && k.shift == 0) {
      ReturnSelectedDocument();
      return true;
    }
    if (k.key == vk::F7 && k.shift == 0) {
      Host::current().showWallpaper();
      return true;
    }
    if ((k.key == vk::Space && k.shift == 0) || (k.key == vk::F11 && k.shift == shift::Ctrl + shift::Alt)) {
      PdfPreview();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTxtInfo::done(int r) {
  if (form_ == ShortForm) {
    Host::current().setSetting(QStringLiteral("FileInfo.Width"), pixelsToTwips(width()));
    QDialog::done(r);
    return;
  }
  saveWindowPlacement(this, QStringLiteral("TextInfo"));
  Host::current().setSetting(QStringLiteral("TextInfo.NameColumn"), pixelsToTwips(ListView1->columnWidth(1)));
  Host::current().setSetting(QStringLiteral("TextInfo.PathColumn"), pixelsToTwips(ListView1->columnWidth(2)));
  QDialog::done(r);
}

void frmTxtInfo::showModal(QWidget *parent) {
  frmTxtInfo window(parent);
  runModal(window);
}

QStringList fileInformationTexts(const QString &path, const QDateTime &now) {
  const QFileInfo info(path);
  const bool exists = !path.isEmpty() && info.exists();
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return {slash >= 0 ? path.mid(slash + 1) : path,
          exists ? QLocale().toString(info.lastModified(), QLocale::ShortFormat) : QStringLiteral("(not yet saved!)"),
          exists ? formatCount(double(info.size()), QStringLiteral("###,###,###")) : QStringLiteral("0"),
          slash >= 0 ? path.left(slash) : QDir::currentPath(),
          formatTime(now.time(), QStringLiteral("hh:mm:ss")),
          formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy"))};
}

QStringList listFileInfoTexts(const QString &path, const QDateTime &now) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
  QString name = path.mid(cut + 1);
  if (name.size() == 2 && name[1] == QLatin1Char(':')) name += QLatin1Char('\\');
  const QFileInfo info(nativeListPath(path));
  const bool exists = !path.trimmed().isEmpty() && info.isFile();
  return {name,
          exists ? QLocale().toString(info.lastModified(), QLocale::ShortFormat)
                 : QStringLiteral("(not yet saved / not present on disk)"),
          exists ? formatCount(double(info.size()), QStringLiteral("###,###,###")) : QString(),
          cut >= 0 ? path.left(cut) : QString(),
          formatTime(now.time(), QStringLiteral("hh:mm:ss")),
          formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy"))};
}

QString shortFormClipText(const QStringList &t) {
  return QStringLiteral("File: ") + t.value(0) + QStringLiteral("\r\nPath: ") + t.value(3) +
         QStringLiteral("\r\n\r\nSize: ") + t.value(2) + QStringLiteral("\r\nAltered: ") + t.value(1) +
         QStringLiteral("\r\n\r\nTime: ") + t.value(4) + QStringLiteral("\r\nDate: ") + t.value(5) +
         QStringLiteral("\r\n");
}

void ShowFileInformationTexts(const QStringList &texts, QWidget *parent, ShortFormLayout layout) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("FileInfoTexts"), texts);
  host.setValue(QStringLiteral("FileInfoGridName"), QString());
  host.setValue(QStringLiteral("FileInfoColour"), QVariant());
  frmTxtInfo::showShortForm(parent, std::move(layout));
}

namespace {
std::optional<ShortFormLayout> &programFileInfoLayout() {
  static std::optional<ShortFormLayout> layout;
  return layout;
}
}  // namespace

void setProgramFileInfoLayout(std::optional<ShortFormLayout> layout) { programFileInfoLayout() = std::move(layout); }

void ShowFileInformationTexts(const QStringList &texts, QWidget *parent) {
  ShowFileInformationTexts(texts, parent, programFileInfoLayout().value_or(ShortFormLayout{}));
}

void ShowFileInformation(const QString &path, QWidget *parent, const QString &gridName, long colour) {
  ShowFileInformation(path, parent, gridName, colour, ShortFormLayout{});
}

void ShowFileInformation(const QString &path, QWidget *parent, const QString &gridName, long colour,
                         const ShortFormLayout &layout) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("FileInfoTexts"), fileInformationTexts(path, QDateTime::currentDateTime()));
  host.setValue(QStringLiteral("FileInfoGridName"), gridName);
  host.setValue(QStringLiteral("FileInfoColour"), colour == -1 ? QVariant() : QVariant(qint64(colour)));
  frmTxtInfo::showShortForm(parent, layout);
  host.setValue(QStringLiteral("FileInfoGridName"), QString());
  host.setValue(QStringLiteral("FileInfoColour"), QVariant());
}

void frmTxtInfo::showShortForm(QWidget *parent, ShortFormLayout layout) {
  frmTxtInfo window(parent, ShortForm, layout);
  runModal(window);
}

}  // namespace vh
