// Item properties: named float values that every item instance carries as
// its own copy (rounds in a gun's magazine, its fire mode). The database
// declares which names exist (Definition); an item definition holds the
// starting values (Value) that each new instance clones.
#pragma once

#include <memory>
#include <string>

#include "core/events/Message.h"

namespace Kestrel {

class ItemProperty {
public:
    ItemProperty() = delete;

    // The number a property holds, with the value it started from.
    class Float {
    public:
        Float() = default;
        Float(float current, float defaultValue) : m_Current(current), m_Default(defaultValue) {}
        // Current and default both `value`.
        explicit Float(float value) : Float(value, value) {}

        float Current() const { return m_Current; }
        void SetCurrent(float current) { m_Current = current; }
        float Default() const { return m_Default; }
        std::string ToString() const;

        bool operator==(const Float&) const = default;

    private:
        float m_Current = 0.0f;
        float m_Default = 0.0f;
    };

    // A property name the database declares; an empty name means none.
    struct Definition {
        std::string Name;

        bool IsEmpty() const { return Name.empty(); }
        bool operator==(const Definition&) const = default;
    };

    // One named property of one item. Every set notifies, changed or not.
    class Value {
    public:
        Value() = default;
        Value(std::string name, Float value) : m_Name(std::move(name)), m_Float(value) {}
        Value(const Value&) = delete;
        Value& operator=(const Value&) = delete;

        // Sent with the value itself every time it is set.
        Message<Value&>& Changed() { return *m_Changed; }
        // Drops every listener of Changed by giving the value a new message
        // (the restore hook of an item re-wires its values this way).
        void RenewChanged() { m_Changed = std::make_unique<Message<Value&>>(); }

        const std::string& Name() const { return m_Name; }
        Float GetFloat() const { return m_Float; }

        // Stores both current and default, then sends Changed.
        void SetValue(Float value);
        // Adds `delta` to the current value and bounds the result to
        // min..max (the lower bound is tested first); keeps the default.
        void AdjustFloat(float delta, float min, float max);
        // Same name and value, with a Changed message of its own.
        std::shared_ptr<Value> Clone() const;

        const std::string& ToString() const { return m_Name; }

    private:
        std::unique_ptr<Message<Value&>> m_Changed = std::make_unique<Message<Value&>>();
        std::string m_Name;
        Float m_Float;
    };
};

}  // namespace Kestrel
