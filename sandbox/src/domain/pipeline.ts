// The steps every deployment runs through, with the log lines each one writes.
import type { DeploymentStatus, DeploymentStrategy, LogLevel } from '@vantor/contract';

export interface PipelineContext {
  environment: string;
  branch: string;
  shortSha: string;
  image: string;
  url: string | null;
  strategy: DeploymentStrategy;
  digest: string;
}

export interface PipelineStep {
  name: string;
  /** The deployment's status while this step runs. */
  status: DeploymentStatus;
  /** Typical length in seconds of simulated time. */
  seconds: number;
  log(context: PipelineContext): [LogLevel, string][];
  /** What the step writes when it fails. */
  failure: [LogLevel, string][];
}

export const QUEUE_SECONDS = 2;

const ROLL_OUT: Record<DeploymentStrategy, (c: PipelineContext) => [LogLevel, string][]> = {
  rolling: (c) => [
    ['info', `Rolling update of ${c.environment}: 3 replicas, 1 at a time`],
    ['info', 'Replica 1/3 updated and ready'],
    ['info', 'Replica 2/3 updated and ready'],
    ['info', 'Replica 3/3 updated and ready'],
  ],
  blue_green: (c) => [
    ['info', `Starting the green stack for ${c.environment}`],
    ['info', 'Green stack ready: 3/3 replicas'],
    ['info', 'Switching the router from blue to green'],
    ['debug', 'Blue stack kept warm for 10 minutes'],
  ],
  canary: (c) => [
    ['info', `Canary of ${c.shortSha} takes 10% of the traffic`],
    ['info', 'Error rate 0.02% over 60s, under the 1% budget'],
    ['info', 'Shifting 50% of the traffic'],
    ['info', 'Shifting 100% of the traffic'],
  ],
  recreate: (c) => [
    ['warn', `Stopping every container of ${c.environment}; expect a short outage`],
    ['info', 'Old containers stopped'],
    ['info', `Starting ${c.image}`],
    ['info', 'Containers started: 2/2'],
  ],
};

export const PIPELINE: PipelineStep[] = [
  {
    name: 'Prepare',
    status: 'preparing',
    seconds: 4,
    log: (c) => [
      ['info', `Deploying ${c.branch}@${c.shortSha} to ${c.environment}`],
      ['debug', 'Restoring the build cache (412 MB)'],
      ['info', 'Build cache restored'],
    ],
    failure: [['error', 'Could not check out the commit: reference is not a tree']],
  },
  {
    name: 'Build image',
    status: 'building',
    seconds: 12,
    log: (c) => [
      ['info', 'Step 1/8 : FROM node:20-alpine AS build'],
      ['info', 'Step 2/8 : COPY package.json package-lock.json ./'],
      ['info', 'Step 3/8 : RUN npm ci'],
      ['debug', 'added 612 packages in 14s'],
      ['info', 'Step 6/8 : RUN npm run build && npm prune --omit=dev'],
      ['warn', 'Browserslist: caniuse-lite is 7 months old'],
      ['info', `Successfully built ${c.image}`],
    ],
    failure: [
      [
        'error',
        "src/payments/gateway-client.ts(42,7): error TS2322: Type 'string' is not assignable to type 'number'.",
      ],
      ['error', 'The command npm run build returned a non-zero code: 2'],
    ],
  },
  {
    name: 'Push image',
    status: 'building',
    seconds: 5,
    log: (c) => [
      ['info', `Pushing ${c.image}`],
      ['info', `digest: ${c.digest} size: 2841`],
    ],
    failure: [['error', 'denied: requested access to the resource is denied']],
  },
  {
    name: 'Deploy',
    status: 'deploying',
    seconds: 8,
    log: (c) => ROLL_OUT[c.strategy](c),
    failure: [['error', 'Rollout did not finish within 180s: 1 of 3 replicas not ready']],
  },
  {
    name: 'Health check',
    status: 'health_check',
    seconds: 6,
    log: (c) =>
      c.url
        ? [
            ['info', `GET ${c.url.replace(/\/$/, '')}/healthz → 200 in 84ms (1/3)`],
            ['info', `GET ${c.url.replace(/\/$/, '')}/healthz → 200 in 61ms (2/3)`],
            ['info', `GET ${c.url.replace(/\/$/, '')}/healthz → 200 in 58ms (3/3)`],
          ]
        : [['info', 'No public URL: the health gate is skipped']],
    failure: [
      ['warn', 'GET /healthz → 503 (1/3)'],
      ['warn', 'GET /healthz → 503 (2/3)'],
      ['error', 'Health check failed 3 times in a row; the previous release keeps serving'],
    ],
  },
];

/** The step that fails in a run that fails: usually the build or the health check. */
export function failingStepIndex(roll: number): number {
  return roll < 0.4 ? 1 : 4;
}

/** Simulated seconds between two lines of a rollout watch. */
export const WATCH_LINE_SECONDS = 0.25;

/** One line of a rollout being watched, `elapsed` seconds in; `roll` in [0, 1) varies it. */
export function rolloutWatchLine(elapsed: number, roll: number): [LogLevel, string] {
  const seconds = elapsed.toFixed(2);
  if (roll < 0.05)
    return [
      'warn',
      `Watch ${seconds}s: p95 latency ${420 + Math.round(roll * 4000)} ms over the 400 ms target`,
    ];
  if (roll < 0.25)
    return [
      'debug',
      `Watch ${seconds}s: probe /healthz from edge-${1 + Math.floor(roll * 12)} answered in ${20 + Math.round(roll * 200)} ms`,
    ];
  const requests = 180 + Math.round(roll * 240);
  const errors = (roll * 0.08).toFixed(3);
  return [
    'info',
    `Watch ${seconds}s: 3/3 replicas ready, ${requests} req/s, error rate ${errors}%, p95 ${90 + Math.round(roll * 150)} ms`,
  ];
}
