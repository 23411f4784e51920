// The start-up picture, shown before the table.
#pragma once

#include <QWidget>

namespace dv {

class SplashWindow : public QWidget {
  public:
    SplashWindow();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace dv
