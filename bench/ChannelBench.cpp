// Cost of one notification through the entity channels: the price every
// per-frame Set, Send and activity toggle of the player pays.
#include <benchmark/benchmark.h>

#include "core/events/Activity.h"
#include "core/events/Message.h"
#include "core/events/Value.h"

namespace {

// The receiver the benches bind to. Its fields are handed to DoNotOptimize after each loop, so the
// listeners' work counts as used.
struct Sink {
    float total = 0.0f;
    int calls = 0;
    void OnValue(float value) { total += value; }
    void OnEvent() { ++calls; }
    bool Allow() { return true; }
};

void ValueSet(benchmark::State& state) {
    // Ten matches the largest Arg registered below; a larger one needs a larger array, since the
    // loop binds sinks[i] by address. Declared before the value, the sinks are also destroyed
    // after it.
    Sink sinks[10];
    Kestrel::Value<float> value{0.0f};
    for (int i = 0; i < state.range(0); ++i) {
        value.AddChangeListener(Kestrel::Callback<float>::Bind(&sinks[i], &Sink::OnValue));
    }
    float next = 0.0f;
    for (auto _ : state) {
        // A new value every time, so every Set notifies.
        next += 1.0f;
        value.Set(next);
    }
    benchmark::DoNotOptimize(sinks[0].total);
}
BENCHMARK(ValueSet)->Arg(1)->Arg(10);

void MessageSend(benchmark::State& state) {
    Sink sink;
    Kestrel::Message<> message;
    message.AddListener(Kestrel::Callback<>::Bind(&sink, &Sink::OnEvent));
    for (auto _ : state) {
        message.Send();
    }
    benchmark::DoNotOptimize(sink.calls);
}
BENCHMARK(MessageSend);

// One iteration is a start and a stop, so the time shown is for the pair, with two OnEvent calls
// when both notify. Allow answers true, so the tryer never refuses the start.
void ActivityTryStartForceStop(benchmark::State& state) {
    Sink sink;
    Kestrel::Activity activity{"Run"};
    activity.SetStartTryer(Kestrel::TryerDelegate::Bind(&sink, &Sink::Allow));
    activity.AddStartListener(Kestrel::Callback<>::Bind(&sink, &Sink::OnEvent));
    activity.AddStopListener(Kestrel::Callback<>::Bind(&sink, &Sink::OnEvent));
    for (auto _ : state) {
        benchmark::DoNotOptimize(activity.TryStart());
        activity.ForceStop();
    }
    benchmark::DoNotOptimize(sink.calls);
}
BENCHMARK(ActivityTryStartForceStop);

}  // namespace

BENCHMARK_MAIN();
