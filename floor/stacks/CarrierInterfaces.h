#pragma once

#include "core/GameTypes.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class Trash;

// What receives trash pieces: the player's back stack, the vacuum pile, cleaners and bins. The giver checks
// GetCurrentStackCount against GetCapacity before it hands a piece over; TakeTrash itself never refuses.
class ITrashTaker {
public:
    virtual ~ITrashTaker() = default;
    virtual int GetCapacity() const = 0;
    virtual int GetCurrentStackCount() const = 0;
    virtual void TakeTrash(Trash& trash, GiverType giver) = 0;
};

// What receives any carried object (the object sink of buy points, the promotional vacuum snake's parts).
class ITaker {
public:
    virtual ~ITaker() = default;
    virtual int GetCapacity() const = 0;
    virtual int GetCurrentStackCount() const = 0;
    virtual void Take(engine::Object& obj, GiverType giver) = 0;
};

// A character that can wash a table: the player's back stack and the cleaners.
class IWorker {
public:
    virtual ~IWorker() = default;
    // Seconds the character needs to wash a table.
    virtual float GetWashingTime() const = 0;
};

// A stack that hands its top piece out. Nothing implements or calls it yet.
class IStack {
public:
    virtual ~IStack() = default;
    virtual engine::Object* PopTrash() = 0;
};

} // namespace game
