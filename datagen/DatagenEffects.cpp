// Effect sprites and litter: crash particles and clouds, steam puffs,
// balloons, splashes, fountain jets, litter and water birds.
#include <cmath>
#include "datagen/DatagenCanvas.h"
#include "render/ImageIds.h"

namespace {

constexpr float Pi = 3.14159265f;
// One canvas serves every set below: each frame clears it, draws, then emits it as one image, so
// nothing from an earlier frame carries over.
DatagenCanvas gCanvas;

// Remap shades of the two remappable colours.
uint8_t Primary(int shade) { return static_cast<uint8_t>(0xF3 + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }
// Both clamp the shade to 0 through 11 before adding it to the range's first index, so an
// out-of-range shade still lands in the range: Secondary(14) gives 0xCA + 11.
uint8_t Secondary(int shade) { return static_cast<uint8_t>(0xCA + (shade < 0 ? 0 : shade > 11 ? 11 : shade)); }

constexpr int RampGrey = 0, RampLightBlue = 7, RampRed = 12, RampOrange = 14, RampYellow = 15;

// A round blob centred on a frame point, lit from the top left.
void Blob(float a, float b, float z, float radius, int ramp, int shade) {
    // Samples the square around the centre at half-unit steps and keeps only points inside the
    // circle; points with u + v below zero get the shade one higher, the rest one lower.
    for (float u = -radius; u <= radius; u += 0.5f)
        for (float v = -radius; v <= radius; v += 0.5f) {
            if (u * u + v * v > radius * radius) continue;
            const int light = (u + v < 0) ? 1 : -1;
            // Frame point (a, b, z) goes to screen x = b - a and y = (a + b) / 2 - z: a, b = 0, 4
            // at height 2 lands at (4, 0).
            gCanvas.Put(static_cast<int>(std::floor(b - a + u)), static_cast<int>(std::floor((a + b) / 2 - z + v)),
                        DatagenShade(ramp, shade + light));
        }
}

// Image numbers run 12 per shape, so shape 2 in frame 5 is ImageCrashParticleFirst + 29.
void CrashParticlesSet(ImageSet& set) {
    // Five fragment shapes tumbling through twelve turns.
    static const float Shapes[5][4][2] = {
        {{-2, 0}, {2, 0}, {2, 1}, {-2, 1}},   {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{-2, 1}, {0, -2}, {2, 1}, {0, 1}},
        {{-2, -1}, {1, -1}, {1, 2}, {-2, 2}}, {{-3, 0}, {3, 0}, {3, 0.5f}, {-3, 0.5f}},
    };
    for (int k = 0; k < 5; ++k)
        for (int f = 0; f < 12; ++f) {
            gCanvas.Clear();
            // Twelve steps of a sixth of pi make one full turn.
            const float turn = static_cast<float>(f) * Pi / 6;
            const float c = std::cos(turn), s = std::sin(turn);
            for (float u = -3; u <= 3; u += 0.5f)
                for (float v = -3; v <= 3; v += 0.5f) {
                    const float* lo = Shapes[k][0];
                    const float* hi = Shapes[k][2];
                    // The fill is the box spanned by a shape's first and third corners, tested
                    // before the rotation below turns it.
                    if (u < std::fmin(lo[0], hi[0]) || u > std::fmax(lo[0], hi[0]) || v < std::fmin(lo[1], hi[1]) ||
                        v > std::fmax(lo[1], hi[1]))
                        continue;
                    const int x = static_cast<int>(std::floor(u * c - v * s));
                    const int y = static_cast<int>(std::floor(u * s + v * c));
                    // The primary shade steps 8, 7, 6 with the frame, so each fragment flickers as
                    // it turns.
                    gCanvas.Put(x, y, v < 0.5f ? Primary(8 - f % 3) : Secondary(7));
                }
            gCanvas.Emit(set, ImageCrashParticleFirst + static_cast<uint32_t>(12 * k + f));
        }
}

void PuffsSet(ImageSet& set) {
    // A white puff that grows, rises and thins out.
    for (uint32_t f = 0; f < ImageVehiclePuffCount; ++f) {
        gCanvas.Clear();
        // Frame 10 gives grow 8 and blobs of radius 5.6; from frame 9 only two blobs are drawn,
        // and the shade falls one step every five frames.
        const float grow = 2.0f + static_cast<float>(f) * 0.6f;
        const int puffs = f < 9 ? 3 : 2;
        for (int k = 0; k < puffs; ++k)
            Blob(static_cast<float>(k - 1) * grow * 0.6f, 0, static_cast<float>(f) + static_cast<float>(k % 2) * 2,
                 grow * 0.7f, RampGrey, 10 - static_cast<int>(f) / 5);
        gCanvas.Emit(set, ImageVehiclePuffFirst + f);
    }
}

void BalloonsSet(ImageSet& set) {
    for (uint32_t f = 0; f < 8 + ImageBalloonBurstCount; ++f) {
        gCanvas.Clear();
        if (f < 8) {
            // Rising, swaying on its string.
            const float sway = std::sin(static_cast<float>(f) * Pi / 4) * 1.5f;
            for (int z = 0; z < 8; ++z) gCanvas.Put(static_cast<int>(sway * z / 8), -z, DatagenShade(RampGrey, 3));
            Blob(-sway / 2, sway / 2, 14, 5, RampRed, 8);
        } else {
            // Bursting: shreds flying apart.
            const float spread = 2.0f + static_cast<float>(f - 8) * 2.0f;
            for (int k = 0; k < 8; ++k) {
                const float angle = static_cast<float>(k) * Pi / 4;
                gCanvas.Put(static_cast<int>(std::cos(angle) * spread), static_cast<int>(-14 + std::sin(angle) * spread),
                            DatagenShade(RampRed, 8 - static_cast<int>(f - 8)));
            }
        }
        gCanvas.Emit(set, ImageBalloonFirst + f);
    }
}

// A fireball that swells and turns into a dark cloud; tall ones stretch upwards.
void CloudsSet(ImageSet& set, uint32_t first, uint32_t count, float height) {
    for (uint32_t f = 0; f < count; ++f) {
        gCanvas.Clear();
        // With ten frames, frames 0 to 2 are yellow, 3 to 5 orange and 6 to 9 grey; frame 6 gives
        // shade 6 - 2 = 4, frame 9 shade 3.
        const float t = static_cast<float>(f) / static_cast<float>(count);
        const int ramp = t < 0.3f ? RampYellow : t < 0.55f ? RampOrange : RampGrey;
        const int shade = t < 0.55f ? 9 : 6 - static_cast<int>(t * 4);
        const float radius = 4 + t * 10;
        for (int k = 0; k < 5; ++k) {
            const float angle = static_cast<float>(k) * 2 * Pi / 5 + t;
            // Each blob rises a further fifth of height times t, so with height 70 the column
            // reaches 70 * t over the radius, against 20 for the large set.
            const float z = height * t * static_cast<float>(k + 1) / 5 + radius;
            Blob(std::cos(angle) * radius * 0.6f, std::sin(angle) * radius * 0.6f, z, radius * 0.6f, ramp, shade);
        }
        gCanvas.Emit(set, first + f);
    }
}

void SplashesSet(ImageSet& set) {
    // Water thrown up in a ring that rises and falls back.
    for (uint32_t f = 0; f < ImageSplashCount; ++f) {
        gCanvas.Clear();
        const float t = static_cast<float>(f) / ImageSplashCount;
        // The rise peaks at 40 halfway through the frames; the k % 3 term gives neighbouring jets
        // 60, 80 or 100 percent of it.
        const float rise = 40 * std::sin(t * Pi);
        for (int k = 0; k < 16; ++k) {
            const float angle = static_cast<float>(k) * Pi / 8;
            const float r = 4 + t * 20;
            for (float z = 0; z <= rise * (0.6f + 0.4f * static_cast<float>(k % 3) / 2); z += 2)
                gCanvas.Plot(std::cos(angle) * r, std::sin(angle) * r, z, DatagenShade(RampLightBlue, 11 - k % 3));
        }
        gCanvas.Emit(set, ImageSplashFirst + f);
    }
}

void FountainJetsSet(ImageSet& set) {
    // An arc of water from the start point to one tile on, drawn as far as the frame has got.
    static const float Step[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
    for (int q = 0; q < 4; ++q)
        for (int f = 0; f < 16; ++f) {
            gCanvas.Clear();
            // The head moves a sixteenth of the arc per frame and the tail trails it by 0.4, so
            // early frames draw from the start point.
            const float head = static_cast<float>(f + 1) / 16;
            const float tail = head > 0.4f ? head - 0.4f : 0;
            for (float t = tail; t <= head; t += 0.01f) {
                // A parabola through both tile ends peaking at 28 when t is 0.5; the last 0.05
                // before the head gets the bright shade.
                const float z = 4 * 28 * t * (1 - t);
                gCanvas.Plot(Step[q][0] * t, Step[q][1] * t, z, DatagenShade(RampLightBlue, t > head - 0.05f ? 11 : 9));
                gCanvas.Plot(Step[q][0] * t, Step[q][1] * t, z + 1, DatagenShade(RampLightBlue, 10));
            }
            gCanvas.Emit(set, ImageFountainJetFirst + static_cast<uint32_t>(16 * q + f));
        }
}

void LitterSet(ImageSet& set) {
    // Paper, a can, a cup, a bag and a box, each lying two ways.
    static const int Ramps[5] = {RampGrey, RampRed, RampYellow, 1, 2};
    for (int kind = 0; kind < 5; ++kind)
        for (int view = 0; view < 2; ++view) {
            gCanvas.Clear();
            // The second view swaps the two half-lengths, turning the piece a quarter turn; paper
            // is 0.5 thick, the rest 1.5.
            const float la = view ? 1.5f : 3.0f, lb = view ? 3.0f : 1.5f;
            gCanvas.Box(-la, -lb, 0, la, lb, kind == 0 ? 0.5f : 1.5f, DatagenShade(Ramps[kind], 6),
                        DatagenShade(Ramps[kind], 8), DatagenShade(Ramps[kind], 10));
            gCanvas.Emit(set, ImageLitterFirst + static_cast<uint32_t>(2 * kind + view));
        }
}

void WaterBirdsSet(ImageSet& set) {
    // Poses: swimming 0, dipping 1-3, stretching and flapping 4-7, flying 8-13.
    static const float Facing[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (int pose = 0; pose < 14; ++pose)
        for (int q = 0; q < 4; ++q) {
            gCanvas.Clear();
            const float fa = Facing[q][0], fb = Facing[q][1];
            const bool flying = pose >= 8;
            Blob(-fa * 1.5f, -fb * 1.5f, 3, 3.5f, 1, 7);  // body
            Blob(fa * 1.5f, fb * 1.5f, 3, 3.0f, 1, 8);
            float headZ = 7, headOut = 4;
            // Dipping lowers the head 2 units per pose and pushes it half a unit forward: pose 3
            // puts it at height 1, 5.5 out.
            if (pose >= 1 && pose <= 3) {
                headZ = 7 - 2.0f * static_cast<float>(pose);
                headOut = 4 + static_cast<float>(pose) * 0.5f;
            }
            if (pose >= 4 && pose <= 7) headZ = 8 + static_cast<float>(pose - 4);
            Blob(fa * headOut, fb * headOut, headZ, 2.0f, 4, 5);  // green head
            for (float k = 2; k <= 3.5f; k += 0.5f) gCanvas.Plot(fa * (headOut + k), fb * (headOut + k), headZ, DatagenShade(RampOrange, 9));
            if (flying || pose >= 5) {
                // Flying poses 8 to 13 beat through one sine cycle: pose 9 lifts the tips about
                // 3.5, pose 11 none; poses 5 to 7 hold them at 3.
                const float beat = flying ? std::sin(static_cast<float>(pose - 8) * Pi / 3) * 4 : 3;
                for (float w = 1; w <= 8; w += 0.5f)
                    for (float t = -1.5f; t <= 1.5f; t += 0.5f) {
                        // Each wing runs out along the axis crossing the facing, one each side,
                        // rising by beat toward its tip.
                        gCanvas.Plot(fb * w + fa * t, fa * w + fb * t, 5 + beat * w / 8, DatagenShade(1, 5));
                        gCanvas.Plot(-fb * w + fa * t, -fa * w + fb * t, 5 + beat * w / 8, DatagenShade(1, 5));
                    }
            }
            // Four facings per pose, so pose 2 facing 1 is image ImageWaterBirdFirst + 9.
            gCanvas.Emit(set, ImageWaterBirdFirst + static_cast<uint32_t>(4 * pose + q));
        }
}

}  // namespace

void DatagenEffectImagesSet(ImageSet& set) {
    CrashParticlesSet(set);
    PuffsSet(set);
    BalloonsSet(set);
    // The large and tall clouds share one routine and differ only in how high the column climbs.
    CloudsSet(set, ImageCrashEffectLargeFirst, ImageCrashEffectLargeCount, 20);
    CloudsSet(set, ImageCrashEffectTallFirst, ImageCrashEffectTallCount, 70);
    SplashesSet(set);
    FountainJetsSet(set);
    LitterSet(set);
    WaterBirdsSet(set);
}
