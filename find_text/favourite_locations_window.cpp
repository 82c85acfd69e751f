#include "find_text/favourite_locations_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "common/core/window_placement.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// "L:\Drive_X\rest" -> "X:\rest"; "X:\rest" -> "C:\Drive_X\rest"; "" for
// any other form.
QString otherDriveForm(const QString &location) {
  const QString l = QString(location).replace(QLatin1Char('/'), QLatin1Char('\\'));
  if (l.size() >= 11 && l.mid(3, 6).compare(QLatin1String("Drive_"), Qt::CaseInsensitive) == 0 && l[1] == u':' &&
      l[2] == u'\\' && l[10] == u'\\')
    return QString(l[9]) + QLatin1Char(':') + l.mid(10);
  if (l.size() >= 3 && l[0].isLetter() && l[1] == u':' && l[2] == u'\\')
    return QStringLiteral("C:\\Drive_") + l[0] + l.mid(2);
  return {};
}

}  // namespace

QString favouriteFolder(const QString &location) {
  if (location.trimmed().isEmpty()) return {};
  if (isFolder(location)) return location;
  const QString own = nativeListPath(location);
  if (isFolder(own)) return own;
  const QString other = otherDriveForm(location);
  if (other.isEmpty()) return own;
  const QString tried = nativeListPath(other);
  return isFolder(tried) ? tried : own;
}

frmFavouriteLocations::frmFavouriteLocations(SeekerSettings &settings, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmFavouriteLocations"));
  setWindowTitle(QStringLiteral("Favourite locations (press Return or click on flash symbol)"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto *grid = new QGridLayout(this);
  for (int n = 0; n < kFavouriteRows; ++n) {
    const QString number = QString::number(n + 1);
    imgLoad[n] = new QToolButton(this);
    imgLoad[n]->setObjectName(QStringLiteral("imgLoad_") + number);
    imgLoad[n]->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    imgLoad[n]->setToolTip(QStringLiteral("Goto location ") + number);
    imgLoad[n]->setAutoRaise(true);
    txtProg[n] = new QLineEdit(settings_.text(line::FirstFavourite + n), this);
    txtProg[n]->setObjectName(QStringLiteral("txtProg_") + number);
    txtProg[n]->setMinimumWidth(twipsToPixels(7200));
    txtProg[n]->installEventFilter(this);
    imgSet[n] = new QToolButton(this);
    imgSet[n]->setObjectName(QStringLiteral("imgSet_") + number);
    imgSet[n]->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    imgSet[n]->setToolTip(QStringLiteral("Set location ") + number);
    imgSet[n]->setAutoRaise(true);
    grid->addWidget(imgLoad[n], n, 0);
    grid->addWidget(txtProg[n], n, 1);
    grid->addWidget(imgSet[n], n, 2);
    connect(txtProg[n], &QLineEdit::textEdited, this,
            [this, n](const QString &text) { settings_.set(line::FirstFavourite + n, text); });
    connect(imgLoad[n], &QToolButton::clicked, this, [this, n] { GoToLocation(n); });
    connect(imgSet[n], &QToolButton::clicked, this, [this, n] { PickLocation(n); });
  }
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  cmdExit->setAutoDefault(false);
  grid->addWidget(cmdExit, kFavouriteRows, 1, Qt::AlignRight);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(sizeHint());
  CentreFormOnScreen(this, parent);
}

void frmFavouriteLocations::GoToLocation(int n) {
  if (n < 0 || n >= kFavouriteRows) return;
  chosen_ = txtProg[n]->text().trimmed().isEmpty() ? QString() : txtProg[n]->text();
  accept();
}

void frmFavouriteLocations::PickLocation(int n) {
  if (n < 0 || n >= kFavouriteRows) return;
  const QString kept = QDir::currentPath();
  const QString location = favouriteFolder(txtProg[n]->text());
  // The picker opens in the folder above the kept one.
  QString start;
  if (!location.isEmpty()) start = QFileInfo(QDir::cleanPath(location)).absolutePath();
  if (!start.isEmpty() && QFileInfo(start).isDir()) QDir::setCurrent(start);
  const QString picked = chooseListFile(
      this, QStringLiteral("Set location no. ") + QString::number(n + 1) + QStringLiteral(" (select any file to conclude)"),
      QStringLiteral("*.*"), start.isEmpty() ? QString() : start + QLatin1Char('/'), false);
  QDir::setCurrent(kept);
  if (picked.isEmpty()) return;
  const QString folder = QFileInfo(picked).absolutePath();
  txtProg[n]->setText(folder);
  settings_.set(line::FirstFavourite + n, folder);
}

bool frmFavouriteLocations::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    for (int n = 0; n < kFavouriteRows; ++n) {
      if (watched != txtProg[n]) continue;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        GoToLocation(n);
        return true;
      }
      if (key->key() == Qt::Key_Down && n + 1 < kFavouriteRows) {
        txtProg[n + 1]->setFocus();
        return true;
      }
      if (key->key() == Qt::Key_Up && n > 0) {
        txtProg[n - 1]->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

QString frmFavouriteLocations::choose(SeekerSettings &settings, QWidget *parent) {
  frmFavouriteLocations window(settings, parent);
  runModal(window);
  return window.chosen();
}

}  // namespace vh::seeker

#include "moc_favourite_locations_window.cpp"
