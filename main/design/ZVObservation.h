#pragma once

#include <QMetaObject>

// A registration that lasts as long as this object: destroying (or resetting)
// it ends the observation. Movable, not copyable.
class ZVObservation {
public:
    ZVObservation() = default;
    explicit ZVObservation(QMetaObject::Connection connection) : connection_(connection) {}
    ~ZVObservation() { reset(); }
    ZVObservation(ZVObservation&& other) noexcept : connection_(other.connection_) { other.connection_ = {}; }
    ZVObservation& operator=(ZVObservation&& other) noexcept;
    ZVObservation(const ZVObservation&) = delete;
    ZVObservation& operator=(const ZVObservation&) = delete;

    bool isActive() const { return bool(connection_); }
    void reset();

private:
    QMetaObject::Connection connection_;
};
