// Linking the glossary terms of a description must feel instant. A long
// description (20,000 characters) is linked against a glossary of 1,000
// terms, a quarter of them two words long, with a term every eighth word.
// Two baselines: one plain scan of the text per term that only counts where
// the term stands (the lower bound of searching term by term, which the
// finder avoids by comparing terms only where words begin), and a single
// pass that reads every character once and asks whether it is a letter
// (a lower bound for any way of finding words in the text). The finder and
// the whole linking of a real pane (finding, then marking the links in its
// document) are set against both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBrowser>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "views/GlossaryLinker.h"
#include "views/GlossaryLinks.h"

namespace {

constexpr int kTerms = 1000;
constexpr int kTextLength = 20000;

const store::CategoryState& Glossary() {
    static const store::CategoryState category = [] {
        store::CategoryState c;
        for (int i = 0; i < kTerms; ++i) {
            std::string term = benchsupport::Word(i, 4) + "ium";
            if (i % 4 == 0) term = benchsupport::Word(i + 7, 3) + "al " + term;
            c.GlossaryLinks.push_back({term, "Definition of " + term + "."});
        }
        // Longer terms first, as the link table is ordered.
        std::stable_sort(c.GlossaryLinks.begin(), c.GlossaryLinks.end(),
                         [](const auto& a, const auto& b) { return a.Term.size() > b.Term.size(); });
        c.GlossaryLinkCount = static_cast<std::int16_t>(c.GlossaryLinks.size());
        return c;
    }();
    return category;
}

std::vector<QString> Terms() {
    std::vector<QString> terms;
    for (const auto& row : Glossary().GlossaryLinks) terms.push_back(QString::fromStdString(row.Term));
    return terms;
}

const QString& Text() {
    static const QString text = [] {
        QString t = QStringLiteral("Amanita benchmarkia (Fr.) Auth.\n");
        for (int w = 0; t.size() < kTextLength; ++w) {
            if (w % 8 == 7)
                t += QString::fromStdString(Glossary().GlossaryLinks[static_cast<std::size_t>(w * 37 % kTerms)].Term);
            else
                t += QString::fromStdString(benchsupport::Word(w * 11, 2 + w % 6));
            t += (w % 40 == 39) ? QStringLiteral(".\n") : QStringLiteral(" ");
        }
        return t.left(kTextLength);
    }();
    return text;
}

long long ScanPerTerm(const std::vector<QString>& terms) {
    const QStringView text = Text();
    long long hits = 0;
    for (const QString& term : terms)
        for (qsizetype h = text.indexOf(term); h >= 0; h = text.indexOf(term, h + 1)) ++hits;
    return hits;
}

long long OnePass() {
    long long letters = 0;
    for (QChar c : Text()) letters += c.isLetterOrNumber() ? 1 : 0;
    return letters;
}

void BM_OnePassOverText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(OnePass());
}
BENCHMARK(BM_OnePassOverText)->Unit(benchmark::kMicrosecond);

void BM_ScanTextOncePerTerm(benchmark::State& state) {
    const auto terms = Terms();
    for (auto _ : state) benchmark::DoNotOptimize(ScanPerTerm(terms));
}
BENCHMARK(BM_ScanTextOncePerTerm)->Unit(benchmark::kMillisecond);

void BM_FindGlossaryLinks(benchmark::State& state) {
    const auto terms = Terms();
    std::size_t runs = 0;
    for (auto _ : state) {
        auto found = views::FindGlossaryLinks(Text(), terms);
        runs = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["links"] = static_cast<double>(runs);
}
BENCHMARK(BM_FindGlossaryLinks)->Unit(benchmark::kMillisecond);

// The pane's text is set again before each linking, outside the timing.
double LinkPaneSeconds(QTextBrowser& pane, views::GlossaryLinker& linker, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        pane.setPlainText(Text());
        times.push_back(benchsupport::MedianSeconds([&] { linker.DoGlossary(&pane); }, 1));
    }
    return benchsupport::Median(std::move(times));
}

void BM_LinkPane(benchmark::State& state) {
    QTextBrowser pane;
    views::GlossaryLinker linker(Glossary());
    for (auto _ : state) {
        state.PauseTiming();
        pane.setPlainText(Text());
        state.ResumeTiming();
        linker.DoGlossary(&pane);
    }
}
BENCHMARK(BM_LinkPane)->Unit(benchmark::kMillisecond);

// All in one run, so the ratios are measured on the same machine state.
void BM_LinkToBaselineRatio(benchmark::State& state) {
    const auto terms = Terms();
    QTextBrowser pane;
    views::GlossaryLinker linker(Glossary());
    double base = 0, pass = 0, find = 0, link = 0;
    std::size_t links = 0;
    for (auto _ : state) {
        pass = benchsupport::MedianSeconds([&] { benchmark::DoNotOptimize(OnePass()); }, 201);
        base = benchsupport::MedianSeconds([&] { benchmark::DoNotOptimize(ScanPerTerm(terms)); }, 21);
        find = benchsupport::MedianSeconds([&] { links = views::FindGlossaryLinks(Text(), terms).size(); }, 21);
        link = LinkPaneSeconds(pane, linker, 21);
    }
    state.counters["one_pass_ms"] = pass * 1e3;
    state.counters["scan_per_term_ms"] = base * 1e3;
    state.counters["find_ms"] = find * 1e3;
    state.counters["link_pane_ms"] = link * 1e3;
    std::printf(
        "%d terms, %d-character text, %zu links.\n"
        "  one scan per term %.2f ms, one pass over the text %.3f ms\n"
        "  finding the links %.2f ms: %.2f x one scan per term, %.0f x one pass\n"
        "  linking the pane  %.2f ms: %.2f x one scan per term, %.0f x one pass\n"
        "  Instant: well under 100 ms.\n",
        kTerms, kTextLength, links, base * 1e3, pass * 1e3, find * 1e3, find / base, find / pass, link * 1e3,
        link / base, link / pass);
}
BENCHMARK(BM_LinkToBaselineRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
