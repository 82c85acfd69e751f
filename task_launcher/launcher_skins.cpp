#include "task_launcher/launcher_skins.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "task_launcher/launcher_settings.h"

namespace vh::chore {

namespace {
// No skin picture is anywhere near this; a larger one is not a skin.
constexpr int kSkinAllocationLimitMb = 64;
constexpr int kSkinMaxSide = 8192;

QString colourText(qint64 value) {
  if (value & 0x80000000LL) {
    if (const std::optional<QColor> c = resolveColourValue(long(value))) return c->name();
  }
  return qColourOf(value).name();
}
}  // namespace

bool isUsableSkinFile(const QString &path) {
  return !path.isEmpty() && QFileInfo(path).isFile() && path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}

QImage loadSkinPicture(const QString &path) {
  if (!isUsableSkinFile(path)) return QImage();
  QImageReader reader(path);
  reader.setAllocationLimit(kSkinAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kSkinMaxSide || size.height() > kSkinMaxSide) return QImage();
  QImage image;
  if (!reader.read(&image)) return QImage();
  return image.convertToFormat(QImage::Format_RGB32);
}

SkinColours skinColoursOf(const QImage &picture) {
  if (picture.isNull()) return {};
  // The mean of a grid of at most 64 x 64 points stands for the picture.
  const int stepX = std::max(1, picture.width() / 64), stepY = std::max(1, picture.height() / 64);
  qint64 r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; y < picture.height(); y += stepY)
    for (int x = 0; x < picture.width(); x += stepX) {
      const QRgb p = picture.pixel(x, y);
      r += qRed(p);
      g += qGreen(p);
      b += qBlue(p);
      ++n;
    }
  const QColor tone(int(r / n), int(g / n), int(b / n));
  return {winColour(tone), winColour(tone.darker(165))};
}

MenuColours menuColoursFor(bool skinOn, const SkinColours &skin, qint64 windowBack, qint64 windowText,
                           const MenuColours &previous) {
  MenuColours c;
  if (!skinOn) {
    c.SkinToneColor = 0xD1ADAD;
    c.SkinShadeColor = 0;
    c.SkinToneColor2 = previous.SkinToneColor2;
    c.WindowTextColor = c.WindowTextColor2 = 0x800000;
    c.ContrastBackColor = 0xF6F6F6;
    c.ContrastTextColor = 0x80000012;  // the system's button text
    c.ContrastTextColor2 = c.ContrastTextColor3 = 0;
    return c;
  }
  c.SkinToneColor = skin.tone;
  c.SkinShadeColor = skin.shade;
  c.SkinToneColor2 = c.SkinToneColor;
  c.WindowTextColor = c.WindowTextColor2 = windowText;
  const int red = int(windowBack & 0xFF), green = int((windowBack >> 8) & 0xFF), blue = int((windowBack >> 16) & 0xFF);
  if ((red + green + blue) / 3.0 > 127) {
    c.ContrastBackColor = 0xFFFFFF;
    c.ContrastTextColor = c.ContrastTextColor2 = c.ContrastTextColor3 = 0;
  } else {
    c.ContrastBackColor =
        std::max(red - 128, 0) | (std::max(green - 128, 0) << 8) | (qint64(std::max(blue - 128, 0)) << 16);
    c.ContrastTextColor = c.ContrastTextColor2 = c.ContrastTextColor3 = 0xFFFFFF;
  }
  return c;
}

QString menuStyleSheet(const MenuColours &c) {
  return QStringLiteral(
             "QMenuBar { background-color: %1; color: %2; }"
             "QMenuBar::item:selected { background-color: %3; color: %4; }"
             "QMenu { background-color: %5; color: %6; border: 1px solid %7; }"
             "QMenu::item:selected { background-color: %3; color: %4; }"
             "QMenu::item:disabled { color: %8; }"
             "QMenu::separator { height: 1px; background: %7; margin: 2px 4px; }"
             "QMenu::right-arrow, QMenu::indicator { color: %9; }")
      .arg(colourText(c.SkinToneColor), colourText(c.WindowTextColor), colourText(c.SkinToneColor2),
           colourText(c.WindowTextColor2), colourText(c.ContrastBackColor), colourText(c.ContrastTextColor),
           colourText(c.SkinShadeColor), colourText(c.ContrastTextColor2), colourText(c.ContrastTextColor3));
}

// --- Skinner ---

Skinner::Skinner(QWidget *window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("Skinner1"));
  designedBack_ = winColour(window->palette().color(QPalette::Window));
  // Windows offered "Disable Skin" in their system menu; here it stands in
  // the window's context menu.
  auto *toggle = new QAction(QStringLiteral("&Disable Skin"), window);
  toggle->setObjectName(QStringLiteral("actDisableSkin"));
  toggle->setCheckable(true);
  connect(toggle, &QAction::triggered, this, [this](bool disabled) { setOn(!disabled); });
  connect(this, &Skinner::skinChanged, toggle, [this, toggle] { toggle->setChecked(!on_ && !picture_.isNull()); });
  window->addAction(toggle);
  window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool Skinner::setSkinPicture(const QImage &picture) {
  if (picture.isNull()) return false;
  picture_ = picture;
  shown_ = picture;
  colours_ = skinColoursOf(shown_);
  on_ = true;
  paintWindow();
  Q_EMIT skinChanged();
  return true;
}

void Skinner::setOn(bool on) {
  if (on && picture_.isNull()) return;
  on_ = on;
  paintWindow();
  Q_EMIT skinChanged();
}

qint64 Skinner::backColour() const { return on_ ? colours_.tone : designedBack_; }

qint64 Skinner::textColour() const {
  if (!on_) return winColour(window_->palette().color(QPalette::WindowText));
  const QColor back = qColourOf(colours_.tone);
  return (back.red() + back.green() + back.blue()) / 3.0 > 127 ? 0 : 0xFFFFFF;
}

void Skinner::adjustSkin() {
  if (picture_.isNull()) return;
  long tint = long(colours_.tone);
  if (!ChooseColourSetting(window_, true, tint)) return;
  // Half the picture, half the chosen colour.
  shown_ = picture_;
  QPainter painter(&shown_);
  painter.setOpacity(0.5);
  painter.fillRect(shown_.rect(), qColourOf(tint));
  painter.end();
  colours_ = skinColoursOf(shown_);
  on_ = true;
  paintWindow();
  Q_EMIT skinChanged();
}

void Skinner::paintWindow() {
  QPalette palette = window_->palette();
  if (on_) {
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(shown_)));
    palette.setColor(QPalette::WindowText, qColourOf(textColour()));
  } else {
    palette = QApplication::palette(window_);
    palette.setColor(QPalette::Window, qColourOf(designedBack_));
  }
  window_->setPalette(palette);
  window_->setAutoFillBackground(true);
}

Skinner *skinnerOf(QWidget *window) {
  return window ? window->findChild<Skinner *>(QStringLiteral("Skinner1"), Qt::FindDirectChildrenOnly) : nullptr;
}

void applySkinToAllWindows(const QString &skinFile) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (qsizetype i = windows.size() - 1; i >= 0; --i) {
    Skinner *skinner = skinnerOf(windows[i]);
    if (!skinner) continue;
    // Loaded anew for every window, as a picture a window refused must not
    // keep the others from theirs.
    skinner->setSkinPicture(loadSkinPicture(skinFile));
  }
}

// --- The chooser ---

QStringList skinNamesIn(const QString &folder) {
  if (folder.isEmpty()) return {};
  QDir dir(folder);
  return dir.entryList({QStringLiteral("Skin_*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int selectedSkinIndex(const QStringList &names, const QString &skinFile) {
  const int cut = std::max(skinFile.lastIndexOf(QLatin1Char('\\')), skinFile.lastIndexOf(QLatin1Char('/')));
  const QString name = skinFile.mid(cut + 1);
  const int at = int(names.indexOf(name));
  return at < 0 ? 0 : at;
}

QString composeSkinPath(const QString &folder, const QString &name) {
  if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

frmChooseSkin::frmChooseSkin(Skinner *mainSkinner, QWidget *parent) : QDialog(parent), mainSkinner_(mainSkinner) {
  setObjectName(QStringLiteral("frmChooseSkin"));
  setWindowTitle(QStringLiteral("Available skins"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  new Skinner(this);
  QFont listFont(QStringLiteral("Calibri"));
  listFont.setPointSizeF(11.25);
  QFont buttonFont(QStringLiteral("Segoe UI"), 9);

  File1 = objectNamed(new QListWidget(this), "File1");
  File1->setFont(listFont);
  File1->installEventFilter(this);
  cmdChangeSkin = objectNamed(new QPushButton(QStringLiteral("&Change skin"), this), "cmdChangeSkin");
  cmdAdjustSkin = objectNamed(new QPushButton(QStringLiteral("&Adjust skin"), this), "cmdAdjustSkin");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  cmdGetFolder = objectNamed(new QPushButton(QStringLiteral("&Get folder"), this), "cmdGetFolder");
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  Text1->setFont(listFont);
  for (QPushButton *b : {cmdChangeSkin, cmdAdjustSkin, cmdExit, cmdGetFolder}) {
    b->setFont(buttonFont);
    b->setAutoDefault(false);
    b->setMinimumWidth(113);
  }
  cmdChangeSkin->setMinimumHeight(49);

  auto *buttons = new QVBoxLayout;
  buttons->addSpacing(16);
  buttons->addWidget(cmdChangeSkin);
  buttons->addWidget(cmdAdjustSkin);
  buttons->addWidget(cmdExit);
  buttons->addStretch();
  buttons->addWidget(cmdGetFolder);
  auto *top = new QHBoxLayout;
  top->addWidget(File1, 1);
  top->addLayout(buttons);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(Text1);
  resize(437, 266);  // 6555 x 3990 twips

  connect(cmdChangeSkin, &QPushButton::clicked, this, [this] { ApplyChosenSkin(); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { ApplyChosenSkin(); });
  connect(cmdAdjustSkin, &QPushButton::clicked, this, [this] {
    if (mainSkinner_) mainSkinner_->adjustSkin();
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdGetFolder, &QPushButton::clicked, this, [this] { getFolder(); });

  FillSkinList();
  const QString skinFile = settings().text(line::SkinFile);
  if (isUsableSkinFile(skinFile)) skinnerOf(this)->setSkinPicture(loadSkinPicture(skinFile));
}

void frmChooseSkin::showModal(Skinner *mainSkinner, QWidget *parent) {
  frmChooseSkin chooser(mainSkinner, parent);
  runModal(chooser);
}

namespace {
// Before a skin folder is chosen, the skins that come with the program.
QString skinFolder() {
  const QString folder = settings().text(line::SkinFolder);
  return folder.isEmpty() ? programFolder() : folder;
}
}  // namespace

void frmChooseSkin::FillSkinList() {
  const QString folder = skinFolder();
  Text1->setText(QDir::toNativeSeparators(folder));
  File1->clear();
  const QStringList names = skinNamesIn(folder);
  File1->addItems(names);
  if (!names.isEmpty()) File1->setCurrentRow(selectedSkinIndex(names, settings().text(line::SkinFile)));
}

void frmChooseSkin::ApplyChosenSkin() {
  const QListWidgetItem *item = File1->currentItem();
  const QString path = composeSkinPath(skinFolder(), item ? item->text() : QString());
  settings().set(line::SkinFile, path);
  if (!item || !isUsableSkinFile(path)) return;
  applySkinToAllWindows(path);
}

void frmChooseSkin::getFolder() {
  const QString saved = QDir::currentPath();
  const QString folder = BrowseForFolderPath(QStringLiteral("Select a folder"));
  if (!folder.isEmpty()) {
    settings().set(line::SkinFolder, folder);
    FillSkinList();
  }
  QDir::setCurrent(saved);
}

bool frmChooseSkin::eventFilter(QObject *watched, QEvent *event) {
  if (watched == File1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ApplyChosenSkin();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::chore

#include "moc_launcher_skins.cpp"
