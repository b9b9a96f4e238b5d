/*
 * Runs a serverless function or lists the available ones, and gathers the outcome in one text. A
 * request first replaces that text with a heading; the answer or error is appended below it on
 * arrival.
 */
#include "backend/testers/LambdaTest.h"

#include "backend/functions/KXAWSLambda.h"

void LambdaTest::ExecuteLambda(const QString& name, const QString& parameters)
{
    response = "Executing " + name + "...\n\n";
    KXAWSLambda::ExecuteLambdaFunction(name, parameters, InvocationType::RequestResponse, {this, &LambdaTest::Append},
                                       {this, &LambdaTest::ShowError});
}

void LambdaTest::ListFunctions()
{
    response = "Listing...\n\n";
    KXAWSLambda::GetLambdaFunctionsAsync(
        {this, [this](const QStringList& names) { Append("Functions: \n\t" + names.join("\n\t")); }},
        {this, &LambdaTest::ShowError});
}

void LambdaTest::ShowError(const QString& error)
{
    Log::Error(error);
    Append(error);
}
