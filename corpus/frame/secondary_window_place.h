#pragma once
// A secondary window's place kept in four settings lines (twips): taken
// when it opens, fitted into the work area (three quarters of it when
// never saved, more where its contents need more), and written back when
// it closes.

class QWidget;

namespace vh::corpus {

class CorpusSettings;

struct PlaceLines {
  int left, top, width, height;
};
// shownOnOpening: a frame hidden while the window is made that the window
// shows as it opens (a parameter frame); its room counts too.
void placeFromSettings(QWidget *window, const CorpusSettings &settings, PlaceLines lines,
                       const QWidget *shownOnOpening = nullptr);
void keepPlaceInSettings(const QWidget *window, CorpusSettings &settings, PlaceLines lines);

}  // namespace vh::corpus
