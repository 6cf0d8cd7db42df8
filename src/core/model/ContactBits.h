#pragma once
#include <cstdint>

/// Which later partners a molecule is touching, one bit a partner (partner k is bit k - 1, so
/// up to 32), kept between steps in the molecule's CollisionInProgress value. A pair collides
/// once when it comes into contact; its bit is cleared when it parts, so molecules that still
/// overlap after colliding do not collide again and stick together.
class ContactBits {
public:
    /// Reads the stored value; one that is no set of 32 bits holds no contact.
    explicit ContactBits(double stored)
        : m_bits(stored >= 0 && stored < 4294967296.0 ? uint32_t(stored) : 0u), m_before(m_bits)
    {}

    /// Notes whether `partner` touches now; true when the pair has just come into contact and
    /// so collides.
    bool JustMet(int partner, bool touching)
    {
        const uint32_t mask = uint32_t(1) << (partner - 1);
        if (!touching) {
            m_bits &= ~mask;
            return false;
        }
        if (m_bits & mask)
            return false;
        m_bits |= mask;
        return true;
    }

    /// Whether any bit changed since the value was read.
    bool Changed() const { return m_bits != m_before; }
    /// The value to store back.
    double Stored() const { return double(m_bits); }

private:
    uint32_t m_bits;
    uint32_t m_before;
};
