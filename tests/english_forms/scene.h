// A sentence in the making for the word-form tests: earlier output words
// with their class codes, then the current slot and its source token.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "english_forms/english_forms.h"
#include "support/fake_host.h"

namespace kv::test {

struct Earlier {
    const char* text;
    const char* code = "01";
};

struct Scene {
    Fake_Host host;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
    Engine& E = *engine;

    Scene() {
        // The word lists of a Finnish-to-English run.
        E.Direction_Marker = "KAVREL_SE";
        E.Auxiliary_Verbs = " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
        E.Number_Words =
            " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen "
            "eighteen nineteen twenty thirty forty fourty fifty sixty seventy eighty ninety hundred thousand million "
            "billion hundreds thousands millions ";
        E.Month_And_Day_Names =
            " january february march april may june july august september october november december monday tuesday "
            "wednesday thursday friday saturday sunday ";
        E.Irregular_Verbs =
            "*smite#smote,smitten%*outgrow#outgrew,outgrown%*give#gave,given%*go#went,gone%*see#saw,seen%"
            "*knit#knit,knit%*begin#began,begun%*lie#lay,lain%*speak#spoke,spoken%*stride#strode,stridden%"
            "*run#ran,run%*take#took,taken%*fit#fit,fit%";
    }

    // A new sentence and word (the driver's resets), in which earlier words
    // stand at the odd slots 1, 3, ... with a blank after each, the source
    // tokens alike; the current word follows at Output_Index and Source_Index.
    Scene& Output(std::initializer_list<Earlier> earlier, const std::string& current, const std::string& source = "") {
        Reset_Sentence_State(E);
        Reset_Word_State(E);
        long i = 1;
        for (const auto& w : earlier) {
            E.Output_Slots[i] = w.text;
            E.Output_Slots[i + 1] = " ";
            E.Source_Tokens[i] = w.text;
            E.Source_Tokens[i + 1] = " ";
            E.Class_Codes += w.code;
            i += 2;
        }
        E.Output_Slots[i] = current;
        E.Source_Tokens[i] = source;
        E.Source_Tokens[i + 1] = " ";
        E.Output_Index = i;
        E.Source_Index = i;
        E.Source_Count = i + 1;
        E.Current_Source_Token = source;
        E.Current_Word = source;
        E.Current_Word_As_Written = source;
        E.Slot_Before_Look_Up = i - 1;
        return *this;
    }

    std::string& slot() { return E.Output_Slots[E.Output_Index]; }
    std::string& slot(long i) { return E.Output_Slots[i]; }
};

}  // namespace kv::test
