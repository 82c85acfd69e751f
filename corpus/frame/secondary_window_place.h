#pragma once
// A secondary window's place kept in four settings lines (twips): taken
// when it opens, fitted into the work area (three quarters of it when
// never saved), and written back when it closes.

class QWidget;

namespace vh::corpus {

class CorpusSettings;

struct PlaceLines {
  int left, top, width, height;
};
void placeFromSettings(QWidget *window, const CorpusSettings &settings, PlaceLines lines);
void keepPlaceInSettings(const QWidget *window, CorpusSettings &settings, PlaceLines lines);

}  // namespace vh::corpus
