import QtQuick
import QtQuick.Particles

// Draws a system's particles to the middle of `target` as they age: a young one hardly moves, a dying one arrives.
Affector {
    required property Item target
    readonly property int maxPulled: 1000

    onAffectParticles: particles => {
        const goal = target.mapToItem(system, target.width / 2, target.height / 2)
        for (const particle of particles.slice(0, maxPulled)) {
            const kept = particle.lifeLeft() / particle.lifeSpan
            particle.x = goal.x - (goal.x - particle.x) * kept
            particle.y = goal.y - (goal.y - particle.y) * kept
            particle.update = true
        }
    }
}
