// Words the seeded world is written in.

export const CHANGE_VERBS = [
  ['Add', 'feature'],
  ['Fix', 'fix'],
  ['Refactor', 'refactor'],
  ['Remove', 'chore'],
  ['Migrate', 'chore'],
  ['Speed up', 'perf'],
  ['Harden', 'fix'],
  ['Document', 'docs'],
  ['Split', 'refactor'],
  ['Introduce', 'feature'],
] as const;

export const CHANGE_SUBJECTS = [
  'retry budget for gateway charges',
  'rounding of refunds in minor units',
  'idempotency keys on checkout',
  'invoice settlement worker batching',
  'webhook signature verification',
  'currency conversion cache',
  'customer search by email prefix',
  'overdue invoice reminders',
  'dark mode tokens in the invoice table',
  'structured logging for the ledger client',
  'pagination of the payouts endpoint',
  'stale session cleanup job',
  'rate limiting on the public API',
  'tide gauge collector time-outs',
  'surge alert thresholds per station',
  'journal balance checks on import',
  'CSV importer for bank statements',
  'helm values for the canary rollout',
  'health check endpoint for the worker',
  'feature flag for the new checkout',
  'flaky e2e test around address autocomplete',
  'N+1 query in the orders list',
  'VAT breakdown on PDF invoices',
  'legacy v1 charge endpoint',
  'background job metrics',
  'error boundary around the payment step',
  'Postgres connection pool sizing',
  'audit trail for refund approvals',
  'keyboard navigation in the invoice table',
  'timezone handling in settlement reports',
];

export const COMMIT_MESSAGES = [
  'Handle gateway 429s with the shared back-off',
  'Move money formatting into its own module',
  'Cover partial refunds in the settlement tests',
  'Drop the unused v1 charge client',
  'Bump pg to 8.12 for the pool fix',
  'Log the order id with every gateway call',
  'Rename customerRef to customerId across the API',
  'Use tabular numbers in the totals column',
  'Retry ledger posts on connection resets',
  'Add index on invoice_settlements.settled_at',
  'Stop double-counting voided invoices',
  'Read the gateway timeout from config',
  'Tighten the webhook signature check',
  'Split the checkout service into steps',
  'Fix the off-by-one in the payout pagination',
  'Cache currency rates for five minutes',
  'Wire the new health check into the helm chart',
  'Make the surge threshold configurable per station',
  'Reject unbalanced journal entries early',
  'Explain the deploy flow in the README',
];

export const COMMIT_BODIES = [
  '',
  '',
  'The gateway started rate limiting us during the evening peak; the shared back-off keeps\nretries under the limit.',
  'This keeps the old behaviour behind the flag until the migration has run everywhere.',
  'Found while chasing the flaky settlement test.\n\nCo-authored-by: Priya Natarajan <priya@brindlecove.dev>',
];

export const DESCRIPTIONS = [
  '',
  `## Summary

- Moves the retry loop into \`retryPolicy\` so the gateway and ledger clients share it.
- Caps the delay at 5 s; the old code could wait for a minute.

## Testing

Unit tests for the policy, plus a manual run against the gateway sandbox.`,
  `Fixes the rounding error reported by finance: refunds of amounts with three decimals were
rounded twice.

**Risk:** low, the change is covered by the new property test.`,
  `## Why

Checkout retried charges without an idempotency key, so a slow gateway could charge twice.

## What

1. Derive the key from the order id and attempt.
2. Send it as \`Idempotency-Key\`.
3. Treat a 409 from the gateway as success.`,
  `Small clean-up before the Q4 work. No behaviour change.`,
  `See the incident review for context: https://wiki.brindlecove.dev/incidents/2024-10-02

- [x] migration tested on a copy of production
- [ ] dashboards updated`,
];

export const REVIEW_BODIES = {
  approved: [
    null,
    'Looks good to me.',
    'LGTM — nice clean-up.',
    'Approved. The new test makes the intent much clearer.',
  ],
  changes_requested: [
    'The retry loop can spin forever when `maxAttempts` is 0; please guard it.',
    'This needs a migration for existing rows before we can ship it.',
    'Please split the refactor from the behaviour change so we can revert one without the other.',
  ],
  commented: [
    'A few questions inline, nothing blocking.',
    'Could we get a benchmark for the batch size change?',
    'I would name this `settlePending`, but happy either way.',
  ],
} as const;

export const THREAD_COMMENTS = [
  'Should this be configurable? 30 seconds feels long for the staging worker.',
  'Nit: this name reads like a boolean.',
  'What happens here when the gateway answers 409?',
  'Can we log the attempt number too?',
  'I think this needs a test for the empty case.',
  'Good catch, fixed in the next commit.',
  'Done.',
  'Agreed, leaving it as is for now and filing a follow-up.',
  'This duplicates the helper in `shared/http`; could we reuse it?',
];

export const ISSUE_TITLES = [
  'Checkout fails when the cart holds more than 99 items',
  'Refund emails show the amount in cents',
  'Invoice PDF cuts off long customer names',
  'Settlement worker stops after a database failover',
  'Search ignores customers with accented names',
  'Staging deploys take twice as long since the runner update',
  'Tide alerts fire twice for the same surge',
  'Ledger import rejects files with a byte order mark',
  'Dark mode: invoice table header is unreadable',
  'Payout export times out for large merchants',
  'Rate limiter counts retried requests twice',
  'Health check reports healthy while the queue is stuck',
  'Document how to rotate the gateway key',
  'Flaky test: address autocomplete in e2e',
  'Timezone of settlement reports is UTC instead of local',
];

export const ISSUE_BODIES = [
  `Steps to reproduce:

1. Add 100 items to the cart.
2. Go to checkout.

The page shows a blank total and the console logs \`RangeError\`.`,
  `Reported by support. Happens only for merchants in Sweden so far.`,
  `We should look at this before the holiday freeze.`,
  '',
];

export const ISSUE_COMMENTS = [
  'I can reproduce this on staging.',
  'Looks related to the change in #214.',
  'Taking this one.',
  'Fixed on main, will ship with the next release.',
  'Any update? Finance is asking again.',
];

export const LABELS = [
  ['bug', 'red'],
  ['enhancement', 'blue'],
  ['security', 'red'],
  ['performance', 'amber'],
  ['docs', 'gray'],
  ['dependencies', 'purple'],
  ['ui', 'blue'],
  ['backend', 'green'],
  ['infra', 'amber'],
  ['tech-debt', 'gray'],
] as const;

export const MILESTONES = [
  '2024.11 Checkout revamp',
  '2024.12 Holiday freeze',
  '2025.01 Ledger v2',
  'Q1 reliability',
];

export function slugify(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '')
    .slice(0, 40);
}
