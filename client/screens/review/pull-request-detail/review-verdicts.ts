/** The verdicts a review can submit, in the order the controls show them. */
export const VERDICTS = ['approved', 'changes_requested', 'commented'] as const;
export type Verdict = (typeof VERDICTS)[number];

export const VERDICT_TEXT: Readonly<Record<Verdict, { label: string; description: string }>> = {
  approved: {
    label: 'Approve',
    description: 'Submit feedback and approve merging these changes.',
  },
  changes_requested: {
    label: 'Request changes',
    description: 'Submit feedback that must be addressed before merging.',
  },
  commented: {
    label: 'Comment',
    description: 'Submit general feedback without approving or requesting changes.',
  },
};

/** Why a verdict cannot be submitted yet, or null when it can. */
export function verdictBlockReason(
  verdict: Verdict,
  text: string,
  { viewerIsAuthor }: { viewerIsAuthor: boolean },
): string | null {
  if (viewerIsAuthor && verdict !== 'commented') {
    return 'You opened this pull request, so you can only comment on it.';
  }
  if (verdict !== 'approved' && text.trim() === '') {
    return verdict === 'changes_requested'
      ? 'Describe what needs to change before requesting changes.'
      : 'Write a comment before submitting.';
  }
  return null;
}
