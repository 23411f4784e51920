// Wave playback: one sound at a time, started without waiting; a new one ends
// the one playing. Missing files are skipped without a word.
#pragma once

#include <QSoundEffect>
#include <QString>
#include <map>
#include <memory>

namespace dv {

class SoundPlayer {
  public:
    void play(const QString& path);

  private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

}  // namespace dv
