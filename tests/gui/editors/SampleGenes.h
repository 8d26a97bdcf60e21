#pragma once

#include "TestGenomes.h"

#include <QString>

#include <memory>
#include <vector>

// One gene of every kind that has a typed editor, in each version the kind exists in, with bytes
// that are neither zero nor the lists' first entries, and whose flag bytes and texts are already
// in the form the editors store (so that OK without a change keeps every byte).
namespace hw::gui::test {

struct SampleGene {
    QString name;
    GenomeVersion version;
    hw::test::GeneSpec spec;
};

inline hw::test::Bytes HalfLifeBytes()
{
    hw::test::Bytes bytes(256);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

inline std::vector<SampleGene> SampleGenes()
{
    using hw::test::Ascii;
    using hw::test::Bytes;
    using hw::test::Concat;
    struct Kind {
        const char* name;
        std::uint8_t type, subtype, id;
        Bytes v1Data; // empty: the kind does not exist in V1
        Bytes v2Data;
    };
    const Bytes receptor{1, 4, 9, 0x46, 40, 200, 90, 0x01};
    const Bytes emitter{1, 4, 2, 0x04, 20, 10, 150, 0x06};
    const Bytes reaction{0x02, 0x46, 0x01, 0x9A, 0x01, 0x48, 0x01, 0x9A, 0x40};
    const Bytes concentration{0x46, 0x80};
    const Bytes stimulus{0x02, 0x30, 0x00, 0x80, 0x05, 0x34, 0x20, 0x24, 0x30, 0x0A, 0x10, 0, 0};
    const Bytes genus = Concat({{0x01}, Ascii("ABCD"), Ascii("NOR")});
    const Bytes pose = Concat({{0x0C}, Ascii("0123456789xX!?1")});
    const Bytes gait{0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14};
    const Bytes instinct{1, 2, 3, 0x0C, 2, 0x06, 0x0C, 0x34, 0x80};
    const Bytes pigment{0x01, 0x80};
    const std::vector<Kind> kinds{
        {"brain organ", 0, 1, 1, {}, {0x80, 0x40, 0x20, 0x10, 0x08}},
        {"receptor", 1, 0, 3, receptor, receptor},
        {"emitter", 1, 1, 1, emitter, emitter},
        {"reaction", 1, 2, 0x50, reaction, reaction},
        {"half lives", 1, 3, 1, HalfLifeBytes(), HalfLifeBytes()},
        {"initial concentration", 1, 4, 1, concentration, concentration},
        {"stimulus", 2, 0, 3, stimulus, stimulus},
        {"genus", 2, 1, 1, Concat({genus, {0}}), Concat({genus, {0}})},
        {"appearance", 2, 2, 1, {0x01, 0x02}, {0x01, 0x02, 0x01}},
        {"pose", 2, 3, 1, pose, pose},
        {"gait", 2, 4, 1, gait, gait},
        {"instinct", 2, 5, 0x17, instinct, instinct},
        {"pigment", 2, 6, 1, pigment, pigment},
        {"pigment bleed", 2, 7, 1, {}, {0x40, 0x90}},
        {"body organ", 3, 0, 2, {}, {0x60, 0x50, 0x40, 0x30, 0x20}},
    };
    std::vector<SampleGene> samples;
    for (const Kind& kind : kinds) {
        if (!kind.v1Data.empty())
            samples.push_back({QString::fromLatin1(kind.name),
                               kGenomeV1,
                               {kind.type, kind.subtype, kind.id, kind.v1Data, 2, 0x0F, 0}});
        samples.push_back({QString::fromLatin1(kind.name),
                           kGenomeV2,
                           {kind.type, kind.subtype, kind.id, kind.v2Data, 2, 0x0F, 0x40}});
    }
    return samples;
}

// The sample of a kind in a version.
inline SampleGene Sample(const QString& name, GenomeVersion version = kGenomeV2)
{
    for (const SampleGene& sample : SampleGenes()) {
        if (sample.name == name && sample.version == version)
            return sample;
    }
    qFatal("no sample gene %s", qPrintable(name));
}

inline QString SampleRowName(const SampleGene& sample)
{
    return QStringLiteral("V%1 %2").arg(static_cast<int>(sample.version)).arg(sample.name);
}

} // namespace hw::gui::test
