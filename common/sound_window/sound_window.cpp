#include "common/sound_window/sound_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_module.h"
#include "common/sound_window/sound_module.h"

namespace vh {

namespace {

// The player of the sound module; where the module cannot be loaded, every
// file is refused with the module's file and the reason, as the player
// refuses a file it cannot play.
class ModuleBackend : public SoundPlayerBackend {
 public:
  explicit ModuleBackend(QObject *parent) : SoundPlayerBackend(parent) {
    QString why;
    const auto make = suiteModuleFunctionAs<sound_module::MakePlayer>(QString::fromLatin1(sound_module::kModule),
                                                                      sound_module::kMakePlayer, &why);
    if (!make) {
      missing_ = QStringLiteral("The sound player cannot be loaded: ") + why;
      return;
    }
    sound_module::Events events;
    events.stateChanged = [this] { Q_EMIT playStateChanged(); };
    events.durationChanged = [this] { Q_EMIT durationChanged(); };
    events.positionChanged = [this] { Q_EMIT positionChanged(); };
    events.error = [this](const QString &text) { Q_EMIT errorOccurred(text); };
    player_.reset(make(events));
  }
  void setUrl(const QString &path) override {
    if (player_) player_->setFile(path);
  }
  void play() override {
    if (player_)
      player_->play();
    else
      // Told once the window is listening, as the player's own errors are.
      QMetaObject::invokeMethod(this, [this] { Q_EMIT errorOccurred(missing_); }, Qt::QueuedConnection);
  }
  void pause() override {
    if (player_) player_->pause();
  }
  void close() override {
    if (player_) player_->stop();
  }
  void setLoop(bool on) override {
    if (player_) player_->setLoop(on);
  }
  int playState() const override { return player_ ? player_->state() : Other; }
  qint64 durationMs() const override { return player_ ? player_->durationMs() : 0; }
  qint64 positionMs() const override { return player_ ? player_->positionMs() : 0; }
  void setPositionMs(qint64 ms) override {
    if (player_) player_->setPositionMs(ms);
  }

 private:
  std::unique_ptr<sound_module::Player> player_;
  QString missing_;
};

SoundBackendFactory &factorySlot() {
  static SoundBackendFactory factory;
  return factory;
}

}  // namespace

void setSoundBackendFactory(SoundBackendFactory factory) { factorySlot() = std::move(factory); }

SoundPlayerBackend *makeSoundBackend(QObject *parent) {
  if (factorySlot()) return factorySlot()(parent);
  return new ModuleBackend(parent);
}

namespace sound_module {

Decoding decodeSoundFile(const QString &path, const std::atomic<bool> *stop) {
  Decoding d;
  QString why;
  if (const auto decode = suiteModuleFunctionAs<Decode>(QString::fromLatin1(kModule), kDecode, &why)) {
    decode(path, stop, &d);
    return d;
  }
  d.noDecoder = true;
  d.error = QStringLiteral("the sound decoder cannot be loaded: ") + why;
  return d;
}

}  // namespace sound_module

QString durationText(qint64 ms) {
  const qint64 seconds = std::max<qint64>(0, (ms + 500) / 1000);
  const auto two = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  if (seconds >= 3600) return QString::number(seconds / 3600) + QLatin1Char(':') + two(seconds / 60 % 60) + QLatin1Char(':') + two(seconds % 60);
  return two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

QString cannotPlayText(const QString &path, const QString &playerError) {
  return QStringLiteral("This sound file cannot be played:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") +
         (playerError.isEmpty() ? QStringLiteral("(unknown)") : playerError);
}

frmToneCue::frmToneCue(QWidget *parent, Menus menus) : QMainWindow(parent), menus_(menus) {
  setObjectName(QStringLiteral("frmToneCue"));
  player_ = makeSoundBackend(this);
  auto *central = new QWidget(this);
  setCentralWidget(central);
  auto *outer = new QVBoxLayout(central);
  outer->setContentsMargins(8, 4, 8, 4);
  fraPlayer = objectNamed(new QFrame(central), "fraPlayer");
  fraPlayer->setFrameShape(QFrame::StyledPanel);
  outer->addWidget(fraPlayer);
  auto *frameBox = new QVBoxLayout(fraPlayer);
  frameBox->setContentsMargins(10, 6, 10, 6);
  MediaPlayer1 = objectNamed(new QWidget(fraPlayer), "MediaPlayer1");
  MediaPlayer1->setFocusPolicy(Qt::StrongFocus);
  frameBox->addWidget(MediaPlayer1);
  auto *bar = new QHBoxLayout(MediaPlayer1);
  bar->setContentsMargins(0, 0, 0, 0);
  cmdPlayPause = objectNamed(new QToolButton(MediaPlayer1), "cmdPlayPause");
  cmdPlayPause->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  cmdPlayPause->setFocusPolicy(Qt::NoFocus);
  sldPosition = objectNamed(new QSlider(Qt::Horizontal, MediaPlayer1), "sldPosition");
  sldPosition->setFocusPolicy(Qt::NoFocus);
  lblTime = objectNamed(new QLabel(QStringLiteral("00:00 / 00:00"), MediaPlayer1), "lblTime");
  bar->addWidget(cmdPlayPause);
  bar->addWidget(sldPosition, 1);
  bar->addWidget(lblTime);
  MediaPlayer1->installEventFilter(this);

  auto item = [this](const char *name, const QString &caption) {
    QAction *a = menuBar()->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  AI_EXIT = item("AI_EXIT", QStringLiteral("E&xit"));
  if (menus_ == Menus::Program) mnuOpenFile = item("mnuOpenFile", QStringLiteral("&Open file"));
  AL_MAXIMISE = item("AL_MAXIMISE", QStringLiteral("&Width"));
  if (menus_ == Menus::Program) {
    mnuPlayMode = item("mnuPlayMode", QStringLiteral("&Play mode"));
    connect(mnuOpenFile, &QAction::triggered, this, [this] { OpenFile(); });
    connect(mnuPlayMode, &QAction::triggered, this, [this] { PlayMode(); });
  } else {
    mnuCancelList = item("mnuCancelList", QStringLiteral("&Cancel  list"));
    connect(mnuCancelList, &QAction::triggered, this, [this] {
      Host::current().setValue(QStringLiteral("CancelPlayList"), 1);
      close();
    });
  }
  QFont menuFont(QStringLiteral("Tahoma"));
  menuFont.setPointSizeF(10.5);
  menuBar()->setFont(menuFont);
  // The programs' shared window takes the user's menu font and the
  // program's window colours, as the program's other windows do.
  if (menus_ == Menus::Shared) {
    ApplyMenuFont(menuBar());
    ApplyWindowStyle(this);
  }
  connect(AI_EXIT, &QAction::triggered, this, &frmToneCue::AI_EXIT_Click);
  connect(AL_MAXIMISE, &QAction::triggered, this, &frmToneCue::AL_MAXIMISE_Click);

  connect(cmdPlayPause, &QToolButton::clicked, this, [this] { MediaPlayer1_KeyDown(vk::Space); });
  connect(sldPosition, &QSlider::sliderMoved, this, [this](int v) { player_->setPositionMs(v); });
  connect(player_, &SoundPlayerBackend::playStateChanged, this, &frmToneCue::MediaPlayer1_PlayStateChange);
  connect(player_, &SoundPlayerBackend::durationChanged, this, [this] {
    showPosition();
    // The duration may be known only after playing began.
    if (player_->playState() == SoundPlayerBackend::Playing) MediaPlayer1_PlayStateChange();
  });
  connect(player_, &SoundPlayerBackend::positionChanged, this, &frmToneCue::showPosition);
  connect(player_, &SoundPlayerBackend::errorOccurred, this, [this](const QString &message) {
    if (errorReported_) return;
    errorReported_ = true;
    Playing = 0;
    // Stopped before the box, so the player reports nothing more while it
    // is open.
    player_->close();
    msgBox(cannotPlayText(SoundFile, message), mb::OkOnly | mb::Exclamation, QString(), this);
  });
  // Esc closes the window wherever the focus is, also when the player never
  // took it (a file that could not be played).
  auto *escape = new QAction(this);
  escape->setShortcut(QKeySequence(Qt::Key_Escape));
  escape->setShortcutContext(Qt::WindowShortcut);
  addAction(escape);
  connect(escape, &QAction::triggered, this, [this] { MediaPlayer1_KeyDown(vk::Escape); });
}

void frmToneCue::showPosition() {
  sldPosition->setRange(0, int(std::min<qint64>(player_->durationMs(), INT_MAX)));
  if (!sldPosition->isSliderDown()) sldPosition->setValue(int(std::min<qint64>(player_->positionMs(), INT_MAX)));
  lblTime->setText(durationText(player_->positionMs()) + QStringLiteral(" / ") + durationText(player_->durationMs()));
}

void frmToneCue::PlayFile(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    if (menus_ == Menus::Program) return;
    // The shared window has nothing to show without its file.
    const QString name = QFileInfo(path).fileName();
    msgBox(QStringLiteral("The following sound file cannot be accessed :\r\n\r\n") +
               (name.isEmpty() ? QStringLiteral("( no file! )") : name),
           mb::OkOnly | mb::Critical, QString(), this);
    close();
    return;
  }
  SoundFile = path;
  errorReported_ = false;
  QCoreApplication::processEvents();
  player_->setUrl(path);
  QCoreApplication::processEvents();
  player_->play();
  Playing = 1;
}

void frmToneCue::AI_EXIT_Click() { close(); }

namespace {
// The twips size of the shared sound window while narrow.
inline constexpr int kNarrowPlayerWidth = 5892;

int hostNumber(const char *name) { return Host::current().value(QLatin1String(name), 0).toInt(); }
void setHostNumber(const char *name, int v) { Host::current().setValue(QLatin1String(name), v); }

// The wide layout is kept in the settings where the program binds it.
int fullWidth() {
  const Host &h = Host::current();
  const QString role = QStringLiteral("Player.FullWidth");
  return h.hasSetting(role) ? h.setting(role, 0).toInt() : hostNumber("PlayerFullWidth");
}
void setFullWidth(int on) {
  Host &h = Host::current();
  h.setSetting(QStringLiteral("Player.FullWidth"), on);
  setHostNumber("PlayerFullWidth", on);
}
}  // namespace

void frmToneCue::ApplyLayout() {
  // Against the main window, or the work area when the program has none.
  std::optional<TwipsRect> main;
  if (QWidget *m = Host::current().mainWindow(); m && m != this) main = placementOf(m);
  if (!main) main = workAreaOf(this);
  if (!main) return;
  // Not yet shown, the window has no height of its own.
  if (!isVisible()) resize(width(), sizeHint().height());
  TwipsRect place = placementOf(this);
  if (fullWidth() == 1) {
    setHostNumber("PlayerTop", place.top);
    setHostNumber("PlayerLeft", place.left);
    place = {main->left + 40, main->top + main->height - place.height - 40, main->width - 60, place.height};
  } else {
    place.width = kNarrowPlayerWidth;
    if (hostNumber("PlayerTop") != 0 || hostNumber("PlayerLeft") != 0) {
      place.top = hostNumber("PlayerTop");
      place.left = hostNumber("PlayerLeft");
    } else {
      place.top = main->height - place.height - 400;
      place.left = (main->width - place.width) / 2;
    }
  }
  applyPlacement(this, place);
  MediaPlayer1->show();
}

frmToneCue *ShowSoundWindow(const QString &path, bool modal) {
  Host::current().setValue(QStringLiteral("SoundFile"), path);
  auto *tone = new frmToneCue(Host::current().mainWindow());
  tone->setAttribute(Qt::WA_DeleteOnClose);
  // Modal without a loop of its own, so the program is not held meanwhile.
  if (modal) tone->setWindowModality(Qt::ApplicationModal);
  tone->ApplyLayout();
  tone->show();
  tone->PlayFile(path);
  // Closed by its own message, it is only waiting for its deletion, which a
  // caller's loop waiting on it would never see.
  if (!tone->isVisible()) return nullptr;
  return tone;
}

void frmToneCue::ApplyWidthMode() {
  setFullWidth(fullWidth() == 1 ? 0 : 1);
  ApplyLayout();
}

void frmToneCue::closeEvent(QCloseEvent *event) {
  if (menus_ == Menus::Shared && fullWidth() != 1) {
    const TwipsRect place = placementOf(this);
    setHostNumber("PlayerTop", place.top);
    setHostNumber("PlayerLeft", place.left);
  }
  QMainWindow::closeEvent(event);
}

void frmToneCue::AL_MAXIMISE_Click() { ApplyWidthMode(); }

void frmToneCue::MediaPlayer1_KeyDown(int keyCode) {
  if (keyCode == vk::Escape) {
    close();
  } else if (keyCode == vk::Space) {
    if (Playing == 1) {
      player_->pause();
      Playing = 0;
    } else {
      player_->play();
      Playing = 1;
    }
  }
}

void frmToneCue::MediaPlayer1_PlayStateChange() {
  const int state = player_->playState();
  cmdPlayPause->setIcon(style()->standardIcon(state == SoundPlayerBackend::Playing ? QStyle::SP_MediaPause
                                                                                  : QStyle::SP_MediaPlay));
  if (state == SoundPlayerBackend::Playing) {
    setWindowTitle(SoundFile.mid(SoundFile.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("  [ ") +
                   durationText(player_->durationMs()) + QStringLiteral(" ]"));
  } else if (state == SoundPlayerBackend::Ended) {
    if (ReplayOnEnd) return;
    QCoreApplication::processEvents();
    player_->close();
    close();
  }
}

bool frmToneCue::eventFilter(QObject *watched, QEvent *event) {
  if (watched == MediaPlayer1 && event->type() == QEvent::KeyPress) {
    const int key = keyCodeOf(*static_cast<QKeyEvent *>(event)).key;
    if (key == vk::Escape || key == vk::Space) {
      MediaPlayer1_KeyDown(key);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmToneCue::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) MediaPlayer1->setFocus();
  QMainWindow::changeEvent(event);
}

}  // namespace vh

#include "moc_sound_window.cpp"
