// One cached QSoundEffect per file, so a sound starts with no loading delay
// the second time.
#include "ui/SoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

namespace dv {

void SoundPlayer::play(const QString& path) {
    if (!QFileInfo::exists(path))
        return;
    auto& effect = effects_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (current_)
        current_->stop();
    current_ = effect.get();
    current_->play();
}

}  // namespace dv
