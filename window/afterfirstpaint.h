#pragma once

#include <QObject>

#include <functional>

// Runs `then` once, as soon as `widget` has been painted for the first time:
// for work that the window's first appearance should not wait for. It runs
// from the event loop, after the paint has finished.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *widget, std::function<void()> then);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_then;
};
