#include "common/core/rename_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

void applyNameBoxFont(QLineEdit *box) {
  const Host &h = Host::current();
  QFont f = box->font();
  const QString family = h.setting(kNameBoxFontNameRole).toString();
  const int size = h.setting(kNameBoxFontSizeRole, 0).toInt();
  if (!family.isEmpty()) f.setFamily(family);
  if (size > 0) f.setPointSize(size);
  f.setBold(false);
  box->setFont(f);
}

void stampDateInto(QLineEdit *box) {
  int caret = 0;
  const QString text = insertDateStamp(box->text(), box->cursorPosition(), QDate::currentDate(), &caret);
  box->setText(text);
  box->setCursorPosition(caret);
}

bool nameBoxKey(QLineEdit *box, QEvent *event, bool stampKey) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const bool press = event->type() == QEvent::KeyPress;
  if (stampKey && k.key == 'T' && k.shift == shift::Ctrl) {
    if (press) stampDateInto(box);
    return true;
  }
  if (k.key == 'U' && (k.shift == shift::Ctrl || k.shift == (shift::Ctrl | shift::Shift))) {
    // Taken on the press, so that no editing key of the box sees it.
    if (press) {
      QString t = box->text();
      box->setText(UnderscoreAndTitleCase(t, k.shift == shift::Ctrl ? 0 : 1));
    }
    return true;
  }
  return false;
}

QWidget *forbiddenCharactersRow(QWidget *parent, const QString &caption) {
  auto *row = new QWidget(parent);
  row->setObjectName(QStringLiteral("fraForbidden"));
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *label = new QLabel(caption, row);
  label->setObjectName(QStringLiteral("lblForbidden"));
  auto *characters = new QLabel(QStringLiteral("\\ / ? : * > < | \""), row);
  characters->setObjectName(QStringLiteral("lblForbiddenCharacters"));
  layout->addWidget(label);
  layout->addWidget(characters);
  layout->addStretch(1);
  return row;
}

int keptNamePromptWidthTwips(int minimumTwips) {
  const int kept = Host::current().setting(kNamePromptWidthRole, 0).toInt();
  return kept > minimumTwips ? kept : minimumTwips;
}

void keepNamePromptWidth(const QWidget *window, int minimumTwips) {
  const int twips = pixelsToTwips(window->width());
  if (twips > minimumTwips) Host::current().setSetting(kNamePromptWidthRole, twips);
}

frmRenFile::frmRenFile(QWidget *parent, NameDialogForm form) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("frmRenFile"));
  setWindowTitle(QStringLiteral("Enter new name for file"));
  Host &h = Host::current();
  fraOldName = objectNamed(new QGroupBox(QStringLiteral("Old name : "), this), "fraOldName");
  fraNewName = objectNamed(new QGroupBox(QStringLiteral("New name : "), this), "fraNewName");
  Text1 = objectNamed(new QLineEdit(fraOldName), "Text1");
  Text2 = objectNamed(new QLineEdit(fraNewName), "Text2");
  lblLength = objectNamed(new QLabel(fraNewName), "lblLength");
  cmdSpacesToUnderscores =
      objectNamed(new QPushButton(QStringLiteral("Spaces to &underscores  [ Ctrl-U ]"), fraNewName), "cmdSpacesToUnderscores");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdBuffer = objectNamed(new QPushButton(QStringLiteral("&Buffer name and close"), this), "cmdBuffer");
  cmdAddDate = objectNamed(new QPushButton(QStringLiteral("Add da&te"), this), "cmdAddDate");
  cmdUnderscoreAndCaps = objectNamed(new QPushButton(QStringLiteral("Underscore / Ca&ps"), this), "cmdUnderscoreAndCaps");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);
  auto *oldBox = new QVBoxLayout(fraOldName);
  oldBox->addWidget(Text1);
  auto *newBox = new QGridLayout(fraNewName);
  newBox->addWidget(Text2, 0, 0, 1, 2);
  newBox->addWidget(lblLength, 1, 0);
  newBox->addWidget(cmdSpacesToUnderscores, 1, 1);
  auto *grid = new QGridLayout(this);
  grid->addWidget(fraOldName, 0, 0, 1, 5);
  grid->addWidget(fraNewName, 1, 0, 1, 5);
  grid->addWidget(cmdAccept, 2, 0);
  grid->addWidget(cmdBuffer, 2, 1);
  grid->addWidget(cmdAddDate, 2, 2);
  grid->addWidget(cmdUnderscoreAndCaps, 2, 3);
  grid->addWidget(cmdCancel, 2, 4);
  applyNameBoxFont(Text1);
  applyNameBoxFont(Text2);
  if (h.value(kRenameShortNameRole).toBool()) {
    lblLengthMax = objectNamed(new QLabel(fraNewName), "lblLengthMax");
    newBox->addWidget(lblLengthMax, 2, 0, 1, 2);
  }
  const auto showLength = [this](const QString &t) {
    if (!lblLengthMax) {
      lblLength->setText(QString::number(t.size()) + QStringLiteral(" characters"));
      return;
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const qsizetype length = dot < 0 ? t.size() : dot;
    lblLength->setText(QString::number(length) + QStringLiteral(" characters"));
    lblLengthMax->setText(length > 8 ? QStringLiteral("File name exceeds 8 chars.") : QString());
  };
  connect(Text2, &QLineEdit::textChanged, this, showLength);
  const QString old = h.value(QStringLiteral("RenameOldName")).toString();
  Text1->setText(old);
  Text2->setText(old);
  // The old name is shown, not edited: the keys act in the new-name box.
  Text1->setReadOnly(true);
  Text2->setFocus();
  showLength(old);
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);
  connect(cmdAccept, &QPushButton::clicked, this, &frmRenFile::AcceptNewName);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdBuffer, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(Text1->text());
    reject();
  });
  connect(cmdAddDate, &QPushButton::clicked, this, [this] { stampDateInto(Text2); });
  if (form_ == NameDialogForm::FileManager) {
    // The file manager's two buttons follow the name boxes' Ctrl+U rule
    // and give the box its focus back.
    connect(cmdSpacesToUnderscores, &QPushButton::clicked, this, [this] {
      QString t = Text2->text();
      Text2->setText(UnderscoreAndTitleCase(t, 0));
      Text2->setFocus();
    });
    connect(cmdUnderscoreAndCaps, &QPushButton::clicked, this, [this] {
      QString t = Text2->text();
      Text2->setText(UnderscoreAndTitleCase(t, 1));
      Text2->setFocus();
    });
  } else {
    connect(cmdSpacesToUnderscores, &QPushButton::clicked, this,
            [this] { Text2->setText(Text2->text().replace(QLatin1Char(' '), QLatin1Char('_'))); });
    connect(cmdUnderscoreAndCaps, &QPushButton::clicked, this,
            [this] { Text2->setText(UnderscoreAndCapsName(Text2->text())); });
  }
  if (form_ == NameDialogForm::FileManager) {
    const QString folder = h.value(QStringLiteral("RenameFolder")).toString();
    Text3 = objectNamed(new QLineEdit(folder, fraOldName), "Text3");
    Text3->setReadOnly(true);
    ldlDir = objectNamed(new QLabel(QStringLiteral("Length of Path (without File): ") + QString::number(folder.size()) +
                                        QStringLiteral(" characters"),
                                    fraOldName),
                         "ldlDir");
    oldBox->addWidget(Text3);
    oldBox->addWidget(ldlDir);
    lblFullPathLength = objectNamed(new QLabel(fraNewName), "lblFullPathLength");
    newBox->addWidget(lblFullPathLength, 3, 0, 1, 2);
    const auto showPathLength = [this, folder](const QString &t) {
      const QString full = folder.isEmpty() ? t : QDir(folder).filePath(t);
      lblFullPathLength->setText(QStringLiteral("Length of Path+File: ") + QString::number(full.size()) +
                                 QStringLiteral(" characters"));
    };
    connect(Text2, &QLineEdit::textChanged, this, showPathLength);
    showPathLength(Text2->text());
    cmdUnderscoreAndCaps->setText(QStringLiteral("Spaces to underscores + Ca&ps"));
    // Beside its twin under the name, where its caption has room.
    grid->removeWidget(cmdUnderscoreAndCaps);
    newBox->addWidget(cmdUnderscoreAndCaps, 2, 1);
    cmdRenameUtility = objectNamed(
        new QPushButton(QStringLiteral("Put information in Windows clipboard and load file rename utility"), this),
        "cmdRenameUtility");
    grid->addWidget(cmdRenameUtility, 3, 0, 1, 5);
    grid->addWidget(forbiddenCharactersRow(this, QStringLiteral("Forbidden in file names")), 4, 0, 1, 5);
    connect(cmdRenameUtility, &QPushButton::clicked, this, [this] {
      QGuiApplication::clipboard()->setText(Text1->text() + QStringLiteral("\r\n") + Text2->text() + QStringLiteral("\r\n") +
                                            Text3->text() + QStringLiteral("\r\n"));
      // The suite carries no rename utility of its own.
      ShowOptionNotAvailable();
    });
  }
  const bool fileManager = form_ == NameDialogForm::FileManager;
  const int heightTwips = fileManager ? kFileManagerRenameHeightTwips : kRenameWindowHeightTwips;
  const int minimumTwips = fileManager ? kFileManagerRenameMinWidthTwips : kRenameWindowMinWidthTwips;
  const int height = twipsToPixels(heightTwips);
  setMinimumSize(twipsToPixels(minimumTwips), height);
  setMaximumHeight(height);
  resize(twipsToPixels(keptNamePromptWidthTwips(minimumTwips)), height);
}

QString fileNameExistsText(const QString &name) {
  return QStringLiteral("A file with this name exists in the current directory!\t\r\n\r\n") + name +
         QStringLiteral("\r\n");
}

void frmRenFile::showModal(QWidget *parent, NameDialogForm form) {
  frmRenFile window(parent, form);
  runModal(window);
}

bool frmRenFile::NoForbiddenCharacters(const QString &text) { return CheckFileNameCharacters(text); }

bool frmRenFile::AcceptNewName() {
  Host &h = Host::current();
  const QString folder = h.value(QStringLiteral("RenameFolder")).toString();
  const QString oldName = h.value(QStringLiteral("RenameOldName")).toString();
  const QString newName = Text2->text();
  // The system would take a name of blanks, and the file would all but
  // vanish from every list; the file manager's form stops at it.
  if (form_ == NameDialogForm::FileManager && newName.trimmed().isEmpty()) return false;
  if (!NoForbiddenCharacters(newName)) return false;
  const QDir dir(folder);
  const auto sayRenameFailed = [&oldName](const QString &error) {
    QApplication::beep();
    msgBox(QStringLiteral("File:   ") + oldName + QStringLiteral("\n\r\nError:   ") + error +
               QStringLiteral("\n\r\nIs this file open elsewhere or access-protected ?"),
           mb::OkOnly | mb::Critical);
  };
  // A name of blanks alone would all but hide the file in every list (and
  // the system the suite comes from refuses it): said as any failed rename.
  if (newName.trimmed().isEmpty()) {
    sayRenameFailed(QStringLiteral("The new name is empty."));
    return false;
  }
  // The old name's stand-in characters would rename another file.
  if (!nameReachesItsEntry(folder, oldName)) {
    msgBox(unreachableNameText(oldName), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (form_ == NameDialogForm::FileManager) {
    // The file manager's form allows a change of letter case only; the
    // unchanged name and any other file or folder of the name are refused
    // before the rename, which would replace a file of that name.
    if (newName == oldName) {
      QApplication::beep();
      msgBox(fileNameExistsText(newName), mb::OkOnly | mb::Exclamation);
      return false;
    }
    // The name of another file or folder is refused as the rename itself
    // refuses it, in the rename's error box.
    if (NameTakenByOtherEntry(folder, newName, oldName)) {
      sayRenameFailed(QStringLiteral("File already exists"));
      return false;
    }
  } else if (NameTakenInFolder(folder, newName)) {
    // The file itself counts, also under another case of its letters.
    if (form_ == NameDialogForm::FindFiles) {
      msgBox(fileNameExistsText(newName), mb::OkOnly | mb::Exclamation);
      return false;
    }
    if (form_ == NameDialogForm::FileInterface) {
      msgBox(QStringLiteral("A file with this name already exists in the current directory.\r\n\r\n") + newName +
                 QStringLiteral("\r\n"),
             mb::OkOnly | mb::Information);
      return false;
    }
    QApplication::beep();
    msgBox(QStringLiteral("A file with this name already exists in the current directory!\r\n\r\n") + newName +
               QStringLiteral("\r\n"),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  // A caller that listed the file tells the inode number its folder's
  // listing gave it: a file that has taken the old name since is not the
  // one to rename.
  if (const quint64 listed = h.value(QStringLiteral("RenameListedInode")).toULongLong(); listed != 0) {
    FolderListingInodes listing;
    if (const quint64 now = listing.inodeOf(folder, oldName); now != 0 && now != listed) {
      sayRenameFailed(QStringLiteral("Another file has taken this name since it was listed"));
      return false;
    }
  }
  QFile file(dir.filePath(oldName));
  if (newName.isEmpty() || !file.rename(dir.filePath(newName))) {
    sayRenameFailed(file.errorString().isEmpty() ? QStringLiteral("(unknown)") : file.errorString());
    return false;
  }
  h.setValue(QStringLiteral("RenameNewName"), newName);
  h.DialogResult = 1;
  accept();
  return true;
}

bool frmRenFile::eventFilter(QObject *watched, QEvent *event) {
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (!box || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
    return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress && box == Text2) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter) return AcceptNewName(), true;
    if (k.key == vk::Escape) return reject(), true;
  }
  return nameBoxKey(box, event, box == Text2);
}

void frmRenFile::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  keepNamePromptWidth(this, form_ == NameDialogForm::FileManager ? kFileManagerRenameMinWidthTwips : kRenameWindowMinWidthTwips);
}

}  // namespace vh
