import { Panel, PanelBody, PanelHeader, Skeleton, SkeletonText } from '../../../kit';

/** The shape of the screen while the run loads. */
export function DeploymentSkeleton() {
  return (
    <div
      role="status"
      aria-busy="true"
      aria-label="Loading deployment"
      className="flex flex-col gap-4 px-2 pt-1"
    >
      <Skeleton className="w-56!" />
      <div className="flex items-center gap-3">
        <Skeleton className="h-6! w-72!" />
        <Skeleton shape="chip" />
        <Skeleton className="ml-auto h-8! w-24!" />
        <Skeleton className="h-8! w-24!" />
      </div>
      <Skeleton className="w-96!" />
      <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_320px]">
        {['Steps', 'Details'].map((title) => (
          <Panel key={title}>
            <PanelHeader title={title} />
            <PanelBody>
              <SkeletonText lines={5} />
            </PanelBody>
          </Panel>
        ))}
      </div>
    </div>
  );
}
