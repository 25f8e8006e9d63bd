// Stands in for the code-editor library's editor inside its language definitions, which take
// from it only this enum for their typing rules. Colouring never uses those rules, and the real
// import would bring the whole editor along with every such language.
export const languages = {
  IndentAction: { None: 0, Indent: 1, IndentOutdent: 2, Outdent: 3 },
} as const;
